// Fixed-function GL that emscripten's emulation lacks or gets wrong, as the viewer's
// high contrast picture uses it. glPushAttrib keeps what that picture changes, for the groups
// it names: the current colour, the line width, the point size, blending and the
// scissor test, the blend function and the clear colour. Anything else the bits name is
// not kept (the viewer changes nothing else inside a push).
mergeInto(LibraryManager.library, {
  $attribStack: [],

  glPushAttrib__deps: ['$attribStack', '$GLImmediate', '$GLEmulation'],
  glPushAttrib: function(mask) {
    attribStack.push({
      mask: mask,
      colour: new Float32Array(GLImmediate.clientColor),
      lineWidth: GLctx.getParameter(GLctx.LINE_WIDTH),
      pointSize: GLEmulation.pointSize,
      blend: GLctx.isEnabled(GLctx.BLEND),
      scissor: GLctx.isEnabled(GLctx.SCISSOR_TEST),
      scissorBox: GLctx.getParameter(GLctx.SCISSOR_BOX),
      blendSrc: GLctx.getParameter(GLctx.BLEND_SRC_RGB),
      blendDst: GLctx.getParameter(GLctx.BLEND_DST_RGB),
      clearColour: GLctx.getParameter(GLctx.COLOR_CLEAR_VALUE),
    });
  },

  glPopAttrib__deps: ['$attribStack', '$GLImmediate', '$GLEmulation', 'glEnable', 'glDisable'],
  glPopAttrib: function() {
    var kept = attribStack.pop();
    if (!kept) return;
    var mask = kept.mask;
    if (mask & 0x00000001 /* GL_CURRENT_BIT */) {
      GLImmediate.clientColor.set(kept.colour);
    }
    if (mask & 0x00000004 /* GL_LINE_BIT */) {
      GLctx.lineWidth(kept.lineWidth);
    }
    if (mask & 0x00000002 /* GL_POINT_BIT */) {
      GLEmulation.pointSize = kept.pointSize;
    }
    if (mask & (0x00002000 /* GL_ENABLE_BIT */ | 0x00004000 /* GL_COLOR_BUFFER_BIT */)) {
      (kept.blend ? _glEnable : _glDisable)(0x0BE2 /* GL_BLEND */);
    }
    if (mask & (0x00002000 /* GL_ENABLE_BIT */ | 0x00080000 /* GL_SCISSOR_BIT */)) {
      (kept.scissor ? _glEnable : _glDisable)(0x0C11 /* GL_SCISSOR_TEST */);
    }
    if (mask & 0x00080000 /* GL_SCISSOR_BIT */) {
      GLctx.scissor(kept.scissorBox[0], kept.scissorBox[1], kept.scissorBox[2], kept.scissorBox[3]);
    }
    if (mask & 0x00004000 /* GL_COLOR_BUFFER_BIT */) {
      GLctx.blendFunc(kept.blendSrc, kept.blendDst);
      GLctx.clearColor(kept.clearColour[0], kept.clearColour[1], kept.clearColour[2],
                       kept.clearColour[3]);
    }
  },

  // Colours within glBegin/glEnd. The emulation stores a colour with each vertex that
  // follows a glColor call, so a vertex without a call of its own (the high contrast
  // picture colours each segment once, for both ends) would shift every later vertex
  // of the batch. Here such a vertex gets the colour in force, as in GL, and a glColor
  // call inside glBegin sets the current colour too.
  $immediateColour: {rgba: [1, 1, 1, 1], fresh: false},

  $storeImmediateColour__deps: ['$GLImmediate', '$immediateColour'],
  $storeImmediateColour: function() {
    var start = GLImmediate.vertexCounter << 2;
    for (var i = 0; i < 4; ++i) {
      GLImmediate.vertexDataU8[start + i] = immediateColour.rgba[i] * 255;
    }
    GLImmediate.vertexCounter++;
    GLImmediate.addRendererComponent(GLImmediate.COLOR, 4, GLctx.UNSIGNED_BYTE);
  },

  $setColour__deps: ['$GLImmediate', '$immediateColour', '$storeImmediateColour'],
  $setColour: function(r, g, b, a) {
    var rgba = [r, g, b, a].map(function(c) {
      return Math.max(Math.min(c, 1), 0);
    });
    immediateColour.rgba = rgba;
    GLImmediate.clientColor.set(rgba);
    if (GLImmediate.mode >= 0) {
      storeImmediateColour();
      immediateColour.fresh = true;
    }
  },

  glColor4f__deps: ['$setColour'],
  glColor4f: function(r, g, b, a) {
    setColour(r, g, b, a);
  },
  glColor3f__deps: ['$setColour'],
  glColor3f: function(r, g, b) {
    setColour(r, g, b, 1);
  },

  glVertex3f__deps: ['$GLImmediate', '$immediateColour', '$storeImmediateColour'],
  glVertex3f: function(x, y, z) {
    if (GLImmediate.rendererComponents[GLImmediate.COLOR] && !immediateColour.fresh) {
      storeImmediateColour();
    }
    immediateColour.fresh = false;
    GLImmediate.vertexData[GLImmediate.vertexCounter++] = x;
    GLImmediate.vertexData[GLImmediate.vertexCounter++] = y;
    GLImmediate.vertexData[GLImmediate.vertexCounter++] = z;
    GLImmediate.vertexData[GLImmediate.vertexCounter++] = 1;
    GLImmediate.addRendererComponent(GLImmediate.VERTEX, 4, GLctx.FLOAT);
  },
});
