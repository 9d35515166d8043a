#include <cstdlib>
#include <map>

#include "viewer/draw/glyph_atlas_gl.h"
#include "viewer/draw/glyph_layout.h"
#include "viewer/draw/immediate_gl.h"

namespace {

struct Atlas {
  bool usable = false;
  GLuint texture = 0;
  AtlasLayout layout;
};

bool framebufferObjects() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return (version != nullptr && std::atoi(version) >= 3) ||
         glutExtensionSupported("GL_ARB_framebuffer_object");
}

// The font's glyphs drawn by glutBitmapCharacter into a framebuffer of their own, in
// white on nothing, and read back: where a bitmap set a pixel, its alpha is 1.
bool renderGlyphs(void* font, Atlas& atlas) {
  std::vector<int> advances;
  for (int c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
    advances.push_back(glutBitmapWidth(font, c));
  }
  atlas.layout = layoutAtlas(advances, glutBitmapHeight(font));
  const int width = atlas.layout.width, height = atlas.layout.height;

  GLint drawn = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  GLuint framebuffer = 0, colourBuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colourBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  if (complete) {
    glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    for (int c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
      const AtlasGlyph& glyph = atlas.layout.glyphs[c - FIRST_GLYPH];
      glWindowPos2i(glyph.originX, glyph.originY);
      glutBitmapCharacter(font, c);
    }
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    glPopAttrib();
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &colourBuffer);
  glDeleteFramebuffers(1, &framebuffer);
  if (!complete) {
    return false;
  }

  std::vector<unsigned char> coverage(static_cast<std::size_t>(width) * height);
  for (std::size_t k = 0; k < coverage.size(); ++k) {
    coverage[k] = pixels[4 * k + 3] != 0 ? 255 : 0;
  }
  findTexels(atlas.layout, coverage);

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glGenTextures(1, &atlas.texture);
  glBindTexture(GL_TEXTURE_2D, atlas.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, width, height, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               coverage.data());
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  glPopClientAttrib();
  return true;
}

// Each font's atlas, made on the first batch that needs it, so that a frame with no
// label makes no call for it.
Atlas& atlasFor(void* font) {
  static std::map<void*, Atlas> atlases;
  const auto found = atlases.find(font);
  if (found != atlases.end()) {
    return found->second;
  }
  Atlas& atlas = atlases[font];
  atlas.usable = framebufferObjects() && renderGlyphs(font, atlas);
  return atlas;
}

// Window pixels as they are, with the model-view and projection matrices pushed: the
// viewport covers the window, whose pixel (x, y) a vertex at (x, y) meets at its lower
// left corner, so a quad with whole corners covers whole pixels.
void loadWindowPixels() {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(viewport[0], viewport[0] + viewport[2], viewport[1], viewport[1] + viewport[3], -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
}

// Pops both; the matrix mode comes back with GL_TRANSFORM_BIT.
void restoreMatrices() {
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
}

}  // namespace

void drawTextBatch(void* font, const std::vector<BatchText>& texts) {
  if (texts.empty()) {
    return;
  }
  for (const BatchText& t : texts) {
    if (!inAtlas(*t.text)) {
      drawTextsOneByOne(font, texts);
      return;
    }
  }
  // In feedback or selection mode nothing is rasterised: no atlas could be read back,
  // and the bitmaps give the tokens a caller reads.
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  if (mode != GL_RENDER) {
    drawTextsOneByOne(font, texts);
    return;
  }
  const Atlas& atlas = atlasFor(font);
  if (!atlas.usable) {
    drawTextsOneByOne(font, texts);
    return;
  }
  static std::vector<GlyphQuad> quads;

  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT |
               GL_TRANSFORM_BIT);
  loadWindowPixels();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, atlas.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.5f);
  const float du = 1.0f / atlas.layout.width, dv = 1.0f / atlas.layout.height;
  glBegin(GL_QUADS);
  for (const BatchText& t : texts) {
    colour(t.colour);
    quads.clear();
    appendQuads(atlas.layout, *t.text, t.x, t.y, quads);
    for (const GlyphQuad& q : quads) {
      const float s0 = q.texels.x * du, s1 = (q.texels.x + q.texels.width) * du;
      const float t0 = q.texels.y * dv, t1 = (q.texels.y + q.texels.height) * dv;
      const int x0 = q.pixels.x, x1 = q.pixels.x + q.pixels.width;
      const int y0 = q.pixels.y, y1 = q.pixels.y + q.pixels.height;
      glTexCoord2f(s0, t0);
      glVertex2i(x0, y0);
      glTexCoord2f(s1, t0);
      glVertex2i(x1, y0);
      glTexCoord2f(s1, t1);
      glVertex2i(x1, y1);
      glTexCoord2f(s0, t1);
      glVertex2i(x0, y1);
    }
  }
  glEnd();
  restoreMatrices();
  glPopAttrib();
}

void drawRectBatch(const std::vector<PixelBox>& boxes, Rgb c) {
  if (boxes.empty()) {
    return;
  }
  glPushAttrib(GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  loadWindowPixels();
  // Alpha 0, as the clear writes it, should the window keep alpha.
  glColor4f(c.r, c.g, c.b, 0);
  glBegin(GL_QUADS);
  for (const PixelBox& b : boxes) {
    glVertex2i(b.x, b.y);
    glVertex2i(b.x + b.width, b.y);
    glVertex2i(b.x + b.width, b.y + b.height);
    glVertex2i(b.x, b.y + b.height);
  }
  glEnd();
  restoreMatrices();
  glPopAttrib();
}
