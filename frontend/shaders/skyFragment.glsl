// The sky's colour as its vertices give it.
in vec4 skyColour;

out vec4 fragmentColour;

void main() { fragmentColour = skyColour; }
