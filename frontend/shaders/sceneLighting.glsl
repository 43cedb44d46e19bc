// Blinn-Phong reflection, shared by both stages of the surface program: the
// surface's colour takes the ambient and diffuse light, and a highlight of the
// light's colour is added where the half-way vector meets the normal.
// Directional light is reflected at the vertices (on a flat face it is the same
// at every point; the highlight is interpolated between them); point lights,
// which fade with distance across a face, at each fragment.
//
// The program is built for each mix of light kinds and texturing it draws
// (DIRECTIONAL_LIGHTS, POINT_LIGHTS, TEXTURED, defined before this source),
// so no fragment branches on what it is or loops over lights it does not have.
uniform vec3 eye;
uniform vec3 ambient;
uniform float shininess;  // the highlight's exponent: higher is smaller and sharper
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 directionalWay[DIRECTIONAL_LIGHTS];  // the way each light travels
uniform vec3 directionalColour[DIRECTIONAL_LIGHTS];
#endif
#if POINT_LIGHTS > 0
uniform vec3 pointPosition[POINT_LIGHTS];
uniform vec3 pointColour[POINT_LIGHTS];
uniform float pointRange[POINT_LIGHTS];
#endif

struct Reflected {
  vec3 diffuse;
  vec3 highlight;
};

// Adds a light of `colour` arriving along the unit vector `toLight`.
void shine(inout Reflected reflected, vec3 normal, vec3 toEye, vec3 toLight, vec3 colour) {
  float facing = dot(normal, toLight);
  float along = max(dot(normal, normalize(toLight + toEye)), 0.0);
  reflected.diffuse += colour * max(facing, 0.0);
  reflected.highlight += colour * (step(0.0, facing) * pow(along, shininess));
}
