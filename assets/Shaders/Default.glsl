vec4 Shade(vec4 color) { return color; }
