// A quad's texel (its texture's coordinates count from the top-left) tinted by
// its colour, or, built without TEXTURED, the colour alone.
in vec2 uv;
in vec4 colour;

#ifdef TEXTURED
uniform sampler2D picture;
#endif

out vec4 fragmentColour;

void main() {
#ifdef TEXTURED
  fragmentColour = colour * texture(picture, uv);
#else
  fragmentColour = colour;
#endif
}
