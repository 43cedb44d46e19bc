// Lines in one colour, unlit.
uniform vec4 colour;

out vec4 fragmentColour;

void main() { fragmentColour = colour; }
