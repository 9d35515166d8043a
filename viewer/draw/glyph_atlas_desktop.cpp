#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

#include "viewer/draw/glyph_atlas_gl.h"
#include "viewer/draw/glyph_layout.h"
#include "viewer/draw/immediate_gl.h"

namespace {

struct Atlas {
  bool usable = false;
  GLuint texture = 0;
  AtlasLayout layout;
  std::vector<unsigned char> coverage;  // as read back, for the labels' images
};

bool framebufferObjects() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return (version != nullptr && std::atoi(version) >= 3) ||
         glutExtensionSupported("GL_ARB_framebuffer_object");
}

// Draws into a framebuffer of its own, width x height RGBA, with scissor, blending,
// alpha and depth tests and texturing off, and reads it back into pixels; the bindings
// and the state the drawing changes (attributes: what it pushes besides) come back as
// they were. False where no such framebuffer can be made.
template <typename Draw>
bool drawOffscreen(int width, int height, GLbitfield attributes, Draw draw, unsigned char* pixels) {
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
  if (complete) {
    glPushAttrib(GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_SCISSOR_BIT |
                 attributes);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    draw();
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    glPopAttrib();
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glDeleteRenderbuffers(1, &colourBuffer);
  glDeleteFramebuffers(1, &framebuffer);
  return complete;
}

// A new texture of texels sampled texel for texel (nearest, clamped at the edges), filled
// from texels or left to be filled; the texture bound before stays bound.
GLuint nearestTexture(GLint internalFormat, int width, int height, GLenum format,
                      const unsigned char* texels) {
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
               texels);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return texture;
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

  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  const bool drawn = drawOffscreen(
      width, height, 0,
      [&] {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4f(1, 1, 1, 1);
        for (int c = FIRST_GLYPH; c <= LAST_GLYPH; ++c) {
          const AtlasGlyph& glyph = atlas.layout.glyphs[c - FIRST_GLYPH];
          glWindowPos2i(glyph.originX, glyph.originY);
          glutBitmapCharacter(font, c);
        }
      },
      pixels.data());
  if (!drawn) {
    return false;
  }

  std::vector<unsigned char>& coverage = atlas.coverage;
  coverage.resize(static_cast<std::size_t>(width) * height);
  for (std::size_t k = 0; k < coverage.size(); ++k) {
    coverage[k] = pixels[4 * k + 3] != 0 ? 255 : 0;
  }
  findTexels(atlas.layout, coverage);

  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  atlas.texture = nearestTexture(GL_ALPHA8, width, height, GL_ALPHA, coverage.data());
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

using Bytes = std::array<unsigned char, 4>;

// The bytes a flat fragment of colour rgba leaves in an 8-bit framebuffer: a quad of
// that colour drawn into a framebuffer of its own and read back, once a colour, so that
// a texel of these bytes draws what the flat colour drew, however the driver rounds.
bool drawnBytes(const std::array<float, 4>& rgba, Bytes& out) {
  static std::map<std::array<float, 4>, Bytes> known;
  const auto found = known.find(rgba);
  if (found != known.end()) {
    out = found->second;
    return true;
  }
  const bool drawn = drawOffscreen(
      1, 1, GL_VIEWPORT_BIT | GL_TRANSFORM_BIT,
      [&] {
        glViewport(0, 0, 1, 1);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
        glBegin(GL_QUADS);
        glVertex2i(-1, -1);
        glVertex2i(1, -1);
        glVertex2i(1, 1);
        glVertex2i(-1, 1);
        glEnd();
        restoreMatrices();
      },
      out.data());
  if (drawn) {
    known[rgba] = out;
  }
  return drawn;
}

// Whole labels, each its patch with its text on it, as RGBA images in one texture: made
// as a label first shows (its text, colours and place on its patch) and kept while the
// sheet has room.
struct LabelSheet {
  GLuint texture = 0;
  SheetShelves shelves{1024, 512};
  std::vector<unsigned char> texels;  // RGBA, bottom row first
  std::unordered_map<std::string, PixelRect> made;
  int dirtyFrom = 0, dirtyTo = 0;  // the rows to upload before drawing
};

LabelSheet& labelSheet() {
  static LabelSheet sheet;
  if (sheet.texture == 0) {
    const int w = sheet.shelves.width, h = sheet.shelves.height;
    sheet.texels.assign(static_cast<std::size_t>(w) * h * 4, 0);
    sheet.texture = nearestTexture(GL_RGBA8, w, h, GL_RGBA, nullptr);
  }
  return sheet;
}

template <typename T>
void appendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

enum class Made { YES, NO_ROOM, NOT_ONE };

// Where the label's image lies in the sheet, made now if it is new: NOT_ONE when its
// text reaches past its patch or a colour cannot be read.
Made labelInSheet(LabelSheet& sheet, void* font, const Atlas& atlas, const BatchText& t,
                  const PixelRect& patch, Rgb halo, PixelRect& box) {
  static std::string key;
  key.clear();
  appendBytes(key, font);
  for (int v : {t.x - patch.x, t.y - patch.y, patch.width, patch.height}) {
    appendBytes(key, v);
  }
  for (float v : {t.colour.r, t.colour.g, t.colour.b, halo.r, halo.g, halo.b}) {
    appendBytes(key, v);
  }
  key += *t.text;
  const auto found = sheet.made.find(key);
  if (found != sheet.made.end()) {
    box = found->second;
    return Made::YES;
  }
  static std::vector<unsigned char> mask;
  // The glyphs' fragments had the texture's alpha, 1; the patch's alpha 0.
  Bytes ink, ground;
  if (!labelMask(atlas.layout, atlas.coverage, *t.text, t.x, t.y, patch, mask) ||
      !drawnBytes({t.colour.r, t.colour.g, t.colour.b, 1}, ink) ||
      !drawnBytes({halo.r, halo.g, halo.b, 0}, ground)) {
    return Made::NOT_ONE;
  }
  if (!placeInSheet(sheet.shelves, patch.width, patch.height, box.x, box.y)) {
    return Made::NO_ROOM;
  }
  box.width = patch.width;
  box.height = patch.height;
  const int w = sheet.shelves.width;
  for (int row = 0; row < box.height; ++row) {
    for (int column = 0; column < box.width; ++column) {
      const Bytes& b = mask[static_cast<std::size_t>(row) * box.width + column] ? ink : ground;
      std::memcpy(&sheet.texels[(static_cast<std::size_t>(box.y + row) * w + box.x + column) * 4],
                  b.data(), 4);
    }
  }
  if (sheet.dirtyTo == sheet.dirtyFrom) {
    sheet.dirtyFrom = box.y;
    sheet.dirtyTo = box.y + box.height;
  } else {
    sheet.dirtyFrom = std::min(sheet.dirtyFrom, box.y);
    sheet.dirtyTo = std::max(sheet.dirtyTo, box.y + box.height);
  }
  sheet.made.emplace(key, box);
  return Made::YES;
}

// Whether no two patches meet: then drawing each label's patch and text in turn covers
// what all patches and then all texts covered.
bool patchesApart(const std::vector<PixelRect>& patches) {
  static std::vector<std::size_t> order;
  order.resize(patches.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    order[k] = k;
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return patches[a].x < patches[b].x; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PixelRect& a = patches[order[i]];
    for (std::size_t j = i + 1; j < order.size() && patches[order[j]].x < a.x + a.width; ++j) {
      if (overlaps(a, patches[order[j]])) {
        return false;
      }
    }
  }
  return true;
}

// Every label's image in the sheet (emptied and filled again once, should it be full),
// their boxes in boxes; false when one cannot be made.
bool labelsInSheet(LabelSheet& sheet, void* font, const Atlas& atlas,
                   const std::vector<PixelRect>& patches, const std::vector<BatchText>& texts,
                   Rgb halo, std::vector<PixelRect>& boxes) {
  boxes.resize(texts.size());
  for (int round = 0; round < 2; ++round) {
    Made made = Made::YES;
    for (std::size_t k = 0; made == Made::YES && k < texts.size(); ++k) {
      made = labelInSheet(sheet, font, atlas, texts[k], patches[k], halo, boxes[k]);
    }
    if (made != Made::NO_ROOM) {
      return made == Made::YES;
    }
    sheet.made.clear();
    sheet.shelves = SheetShelves{sheet.shelves.width, sheet.shelves.height};
  }
  return false;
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

void drawRectBatch(const std::vector<PixelRect>& boxes, Rgb c) {
  if (boxes.empty()) {
    return;
  }
  glPushAttrib(GL_CURRENT_BIT | GL_TRANSFORM_BIT);
  loadWindowPixels();
  // Alpha 0, as the clear writes it, should the window keep alpha.
  glColor4f(c.r, c.g, c.b, 0);
  glBegin(GL_QUADS);
  for (const PixelRect& b : boxes) {
    glVertex2i(b.x, b.y);
    glVertex2i(b.x + b.width, b.y);
    glVertex2i(b.x + b.width, b.y + b.height);
    glVertex2i(b.x, b.y + b.height);
  }
  glEnd();
  restoreMatrices();
  glPopAttrib();
}

void drawLabelBatch(void* font, const std::vector<PixelRect>& patches,
                    const std::vector<BatchText>& texts, Rgb halo) {
  if (texts.empty()) {
    return;
  }
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  const Atlas* atlas = nullptr;
  bool whole = mode == GL_RENDER && patches.size() == texts.size() && patchesApart(patches);
  for (std::size_t k = 0; whole && k < texts.size(); ++k) {
    whole = inAtlas(*texts[k].text);
  }
  if (whole) {
    atlas = &atlasFor(font);
    whole = atlas->usable;
  }
  static std::vector<PixelRect> boxes;
  LabelSheet* sheet = whole ? &labelSheet() : nullptr;
  if (!whole || !labelsInSheet(*sheet, font, *atlas, patches, texts, halo, boxes)) {
    drawRectBatch(patches, halo);
    drawTextBatch(font, texts);
    return;
  }
  glPushAttrib(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_TRANSFORM_BIT);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, sheet->texture);
  const int w = sheet->shelves.width, h = sheet->shelves.height;
  if (sheet->dirtyTo > sheet->dirtyFrom) {
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, sheet->dirtyFrom, w, sheet->dirtyTo - sheet->dirtyFrom,
                    GL_RGBA, GL_UNSIGNED_BYTE,
                    &sheet->texels[static_cast<std::size_t>(sheet->dirtyFrom) * w * 4]);
    glPopClientAttrib();
    sheet->dirtyFrom = sheet->dirtyTo = 0;
  }
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  loadWindowPixels();
  const float du = 1.0f / w, dv = 1.0f / h;
  glBegin(GL_QUADS);
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const PixelRect& p = patches[k];
    const PixelRect& b = boxes[k];
    const float s0 = b.x * du, s1 = (b.x + b.width) * du;
    const float t0 = b.y * dv, t1 = (b.y + b.height) * dv;
    glTexCoord2f(s0, t0);
    glVertex2i(p.x, p.y);
    glTexCoord2f(s1, t0);
    glVertex2i(p.x + p.width, p.y);
    glTexCoord2f(s1, t1);
    glVertex2i(p.x + p.width, p.y + p.height);
    glTexCoord2f(s0, t1);
    glVertex2i(p.x, p.y + p.height);
  }
  glEnd();
  restoreMatrices();
  glPopAttrib();
}
