// A corner of a user-interface quad, in pixels from the target's top-left
// corner (the target's first row is the picture's top).
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 tint;

uniform vec2 targetSize;

out vec2 uv;
out vec4 colour;

void main() {
  uv = textureCoordinate;
  colour = tint;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
