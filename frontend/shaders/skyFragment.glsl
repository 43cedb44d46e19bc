// A vertical gradient from the top row's colour to the bottom row's over the
// viewport that starts at `firstRow` and is `height` rows high. The target's
// first row is the picture's top.
uniform vec4 top;
uniform vec4 bottom;
uniform float firstRow;
uniform float height;

out vec4 fragmentColour;

void main() { fragmentColour = mix(top, bottom, (gl_FragCoord.y - firstRow) / height); }
