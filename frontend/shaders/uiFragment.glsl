// A quad's texel (its texture's coordinates count from the top-left) tinted by
// its colour, or the colour alone.
in vec2 uv;
in vec4 colour;

uniform bool textured;
uniform sampler2D picture;

out vec4 fragmentColour;

void main() { fragmentColour = textured ? colour * texture(picture, uv) : colour; }
