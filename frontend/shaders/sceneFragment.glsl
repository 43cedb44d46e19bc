// Lambert shading by the scene's lights over its ambient colour. Surfaces are
// lit on the side that faces the eye. Texture coordinates count v up from the
// picture's bottom row; the picture is stored top row first.
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;

// The program is built once per number of lights (LIGHT_COUNT, defined
// before this source), so the light loop has a fixed length.
uniform vec4 colour;
uniform bool textured;
uniform sampler2D mainTexture;
uniform vec2 textureOffset;
uniform vec2 textureScale;
uniform vec3 eye;
uniform vec3 ambient;
uniform vec4 lightVector[LIGHT_COUNT];  // w 0: the way a directional light travels; w 1: a point light's position
uniform vec3 lightColour[LIGHT_COUNT];
uniform float lightRange[LIGHT_COUNT];

out vec4 fragmentColour;

vec3 lightFrom(int i, vec3 normal) {
  if (lightVector[i].w == 0.0) return lightColour[i] * max(dot(normal, -lightVector[i].xyz), 0.0);
  vec3 toLight = lightVector[i].xyz - worldPosition;
  float distance = length(toLight);
  float fade = clamp(1.0 - distance / max(lightRange[i], 0.0001), 0.0, 1.0);
  return lightColour[i] * max(dot(normal, toLight / max(distance, 0.0001)), 0.0) * fade * fade;
}

void main() {
  vec3 normal = normalize(worldNormal);
  if (dot(normal, eye - worldPosition) < 0.0) normal = -normal;
  vec3 light = ambient;
  for (int i = 0; i < LIGHT_COUNT; ++i) light += lightFrom(i, normal);
  vec4 surface = colour;
  if (textured) {
    vec2 st = uv * textureScale + textureOffset;
    surface *= texture(mainTexture, vec2(st.x, 1.0 - st.y));
  }
  fragmentColour = vec4(surface.rgb * light, surface.a);
}
