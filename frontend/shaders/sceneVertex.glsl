// A lit surface: positions and normals in world space.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinate;

uniform mat4 viewProjection;

out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;

void main() {
  worldPosition = position;
  worldNormal = normal;
  uv = textureCoordinate;
  gl_Position = viewProjection * vec4(position, 1.0);
}
