// A lit surface: positions and normals in world space. Surfaces are lit on
// the side that faces the eye.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinate;

uniform mat4 viewProjection;

out vec3 diffuseLight;
out vec3 highlight;
#if POINT_LIGHTS > 0
out vec3 worldPosition;
out vec3 worldNormal;
#endif
#ifdef TEXTURED
uniform vec2 textureOffset;
uniform vec2 textureScale;
out vec2 uv;
#endif

void main() {
  vec3 toEye = normalize(eye - position);
  vec3 facing = faceforward(normalize(normal), -toEye, normal);
  Reflected reflected = Reflected(ambient, vec3(0.0));
#if DIRECTIONAL_LIGHTS > 0
  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) shine(reflected, facing, toEye, -directionalWay[i], directionalColour[i]);
#endif
  diffuseLight = reflected.diffuse;
  highlight = reflected.highlight;
#if POINT_LIGHTS > 0
  worldPosition = position;
  worldNormal = facing;
#endif
#ifdef TEXTURED
  // The picture is stored top row first; its coordinates count v up from the bottom row.
  vec2 st = textureCoordinate * textureScale + textureOffset;
  uv = vec2(st.x, 1.0 - st.y);
#endif
  gl_Position = viewProjection * vec4(position, 1.0);
}
