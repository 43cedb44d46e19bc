// A lit surface's colour: the light reflected at its vertices, and that of
// the point lights reflected here.
in vec3 diffuseLight;
in vec3 highlight;

uniform vec4 colour;
uniform float specular;  // the highlight's strength
#if POINT_LIGHTS > 0
in vec3 worldPosition;
in vec3 worldNormal;
#endif
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D mainTexture;
#endif

out vec4 fragmentColour;

void main() {
  Reflected reflected = Reflected(diffuseLight, highlight);
#if POINT_LIGHTS > 0
  vec3 toEye = normalize(eye - worldPosition);
  vec3 normal = normalize(worldNormal);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = pointPosition[i] - worldPosition;
    float distance = max(length(toLight), 0.0001);
    float fade = clamp(1.0 - distance / max(pointRange[i], 0.0001), 0.0, 1.0);
    shine(reflected, normal, toEye, toLight / distance, pointColour[i] * (fade * fade));
  }
#endif
  vec4 surface = colour;
#ifdef TEXTURED
  surface *= texture(mainTexture, uv);
#endif
  fragmentColour = vec4(surface.rgb * reflected.diffuse + reflected.highlight * specular, surface.a);
}
