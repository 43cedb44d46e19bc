// One triangle over the whole viewport. Its colour runs from `top` at the
// viewport's first row to `bottom` at its last (the target's first row is
// the picture's top); the gradient is linear, so the corners' colours
// interpolate to it exactly.
uniform vec4 top;
uniform vec4 bottom;

out vec4 skyColour;

void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
  skyColour = mix(top, bottom, (corner.y + 1.0) * 0.5);
  gl_Position = vec4(corner, 0.0, 1.0);
}
