#if TEXTURES > 0
uniform sampler2D textures[TEXTURES];
#endif
#ifndef UNCUT
uniform float alphaCutoff;
#endif

in vec2 uv;
in vec3 world;
in vec4 tint;
flat in vec4 mode;

out vec4 result;

// Each NAME.glsl defines this. Colours are premultiplied by their alpha.
vec4 Shade(vec4 color);

vec4 Texel() {
#if TEXTURES == 0
  // Plain white, which a picture of one white pixel gives too.
  return vec4(1.0);
#elif TEXTURES == 1 && defined(LEVEL_CHOSEN)
  // The sampler holds the level, which no bias could move.
  return texture(textures[0], uv);
#elif TEXTURES == 1
  return texture(textures[0], uv, -0.25);
#else
  // Derivatives are undefined inside a branch.
  vec2 dx = dFdx(uv) * 0.84;
  vec2 dy = dFdy(uv) * 0.84;
  switch (int(mode.x)) {
    case 0: return textureGrad(textures[0], uv, dx, dy);
    case 1: return textureGrad(textures[1], uv, dx, dy);
    case 2: return textureGrad(textures[2], uv, dx, dy);
    case 3: return textureGrad(textures[3], uv, dx, dy);
    case 4: return textureGrad(textures[4], uv, dx, dy);
    case 5: return textureGrad(textures[5], uv, dx, dy);
    case 6: return textureGrad(textures[6], uv, dx, dy);
  }
  return textureGrad(textures[7], uv, dx, dy);
#endif
}

void main() {
  vec4 texel = Texel();
  // For plain pieces, neither added nor of straight alpha, this and the last line multiply by one.
#ifndef PLAIN
  texel.rgb *= mix(1.0, texel.a, mode.z);
#endif
  result = Shade(texel * tint);
#ifndef UNCUT
  // Any discard keeps a software rasteriser off its fast path, so a draw that would discard nothing goes without.
  if (result.a < alphaCutoff) discard;
#endif
#ifndef PLAIN
  result.a *= 1.0 - mode.y;
#endif
}
