// Fixed-function GL that emscripten's emulation lacks or gets wrong, as the viewer's
// high contrast picture uses it. glPushAttrib keeps what that picture changes, for the groups
// it names: the current colour, the line width, the point size, blending and the
// scissor test, the blend function and the clear colour. Anything else the bits name is
// not kept (the viewer changes nothing else inside a push).
mergeInto(LibraryManager.library, {
  // The emulation draws every glBegin/glEnd block by itself: a buffer upload, a program
  // and its attributes set up and taken down, a draw call. The viewer's picture is
  // hundreds of small blocks (a segment is a line and its two dots), so blocks of
  // points, lines and triangles are held back here and drawn together, as one block per
  // mode, when anything else is asked of GL, at the swap, or when a block cannot join
  // them. A block of one colour joins those held of that colour, point size and line
  // width (the order among them changes no pixel: each is the same colour, blended the
  // same way); a block with colours of its own only joins blocks of its mode just before
  // it, so that nothing is drawn out of order.
  $plainBegin: LibraryManager.library.glBegin,
  $plainBegin__deps: (LibraryManager.library.glBegin__deps || []).concat(['$GLImmediate']),
  $plainEnd: LibraryManager.library.glEnd,
  $plainEnd__deps: (LibraryManager.library.glEnd__deps || []).concat(['$GLImmediate']),

  // held: the blocks' batches in the order they began; each has its mode, the block's
  // layout (which attributes, where), the colour (null when the vertices have theirs),
  // and its 32-bit words as the emulation lays them out.
  $heldBlocks: {held: [], drawing: false, lineWidth: 1},

  $drawHeld__deps: ['$heldBlocks', '$plainBegin', '$plainEnd', '$GLImmediate'],
  $drawHeld: function() {
    if (heldBlocks.held.length == 0 || heldBlocks.drawing) return;
    var batches = heldBlocks.held;
    heldBlocks.held = [];
    heldBlocks.drawing = true;
    var colour = new Float32Array(GLImmediate.clientColor);
    var words = new Uint32Array(GLImmediate.tempData.buffer);
    batches.forEach(function(batch) {
      if (batch.colour) GLImmediate.clientColor.set(batch.colour);
      plainBegin(batch.mode);
      batch.layout.forEach(function(a) {
        GLImmediate.addRendererComponent(a.name, a.size, a.type);
      });
      GLImmediate.rendererComponents[GLImmediate.VERTEX] = batch.vertices;
      words.set(batch.words.subarray(0, batch.count));
      GLImmediate.vertexCounter = batch.count;
      plainEnd();
    });
    GLImmediate.clientColor.set(colour);
    heldBlocks.drawing = false;
  },

  $drawingHeldFirst__deps: ['$heldBlocks', '$drawHeld'],
  $drawingHeldFirst: function(call) {
    return function() {
      if (heldBlocks.held.length) drawHeld();
      return call.apply(null, arguments);
    };
  },

  glBegin__deps: ['$plainBegin', '$drawHeld'],
  glBegin: function(mode) {
    if (mode != 0 /* GL_POINTS */ && mode != 1 /* GL_LINES */ && mode != 4 /* GL_TRIANGLES */) {
      drawHeld();
    }
    plainBegin(mode);
  },

  glEnd__deps: ['$plainEnd', '$drawHeld', '$heldBlocks', '$GLImmediate'],
  glEnd: function() {
    var mode = GLImmediate.mode;
    // Module['eachBlockAlone'] draws each block by itself, as the emulation does (the
    // browser suite compares the two).
    if ((mode != 0 && mode != 1 && mode != 4) || Module['eachBlockAlone']) {
      plainEnd();
      return;
    }
    var layout = [];
    var ownColours = false;
    GLImmediate.clientAttributes.forEach(function(a, name) {
      if (GLImmediate.rendererComponents[name]) {
        layout.push({name: name, size: a.size, type: a.type, pointer: a.pointer});
        ownColours = ownColours || name == GLImmediate.COLOR;
      }
    });
    layout.sort(function(a, b) {
      return a.pointer - b.pointer;
    });
    var key = layout.map(function(a) {
      return a.name + ':' + a.size + ':' + a.type + ':' + a.pointer;
    }).join(',');
    var colour = ownColours ? null : Array.from(GLImmediate.clientColor);
    var count = GLImmediate.vertexCounter;
    var held = heldBlocks.held;
    var sameColour = function(batch) {
      return ownColours ? batch.colour === null :
          batch.colour !== null && batch.colour.every(function(c, i) {
            return c === colour[i];
          });
    };
    var batch = null;
    if (ownColours) {
      var last = held[held.length - 1];
      if (held.length == 1 && last.mode == mode && last.key == key) batch = last;
    } else if (held.every(sameColour)) {
      batch = held.find(function(b) {
        return b.mode == mode && b.key == key;
      }) || null;
      if (!batch) {
        batch = {mode: mode, key: key, layout: layout, colour: colour, words: new Uint32Array(256),
                 count: 0, vertices: 0};
        held.push(batch);
      }
    }
    if (batch && batch.count + count > (GLImmediate.tempData.length >> 1)) batch = null;
    var words = new Uint32Array(GLImmediate.tempData.buffer, 0, count);
    if (!batch) {
      // The block starts the next batch: kept before the held ones are drawn, since
      // drawing them goes through the same scratch memory.
      batch = {mode: mode, key: key, layout: layout, colour: colour, words: words.slice(),
               count: count, vertices: GLImmediate.rendererComponents[GLImmediate.VERTEX]};
      drawHeld();
      heldBlocks.held.push(batch);
    } else {
      if (batch.count + count > batch.words.length) {
        var grown = new Uint32Array(Math.max(2 * batch.words.length, batch.count + count));
        grown.set(batch.words.subarray(0, batch.count));
        batch.words = grown;
      }
      batch.words.set(words, batch.count);
      batch.count += count;
      batch.vertices += GLImmediate.rendererComponents[GLImmediate.VERTEX];
    }
    // What the emulation's glEnd does after drawing.
    GLImmediate.disableBeginEndClientAttributes();
    GLImmediate.mode = -1;
    GLImmediate.enabledClientAttributes = GLImmediate.enabledClientAttributes_preBegin;
    GLImmediate.clientAttributes = GLImmediate.clientAttributes_preBegin;
    GLImmediate.currentRenderer = null;
    GLImmediate.modifiedClientAttributes = true;
  },

  // A point size or line width applies to what is drawn after it.
  $plainPointSize: LibraryManager.library.glPointSize,
  $plainPointSize__deps: (LibraryManager.library.glPointSize__deps || []).concat(['$GLEmulation']),
  glPointSize__deps: ['$plainPointSize', '$drawHeld', '$GLEmulation'],
  glPointSize: function(size) {
    if (size !== GLEmulation.pointSize) drawHeld();
    plainPointSize(size);
  },
  glLineWidth__deps: ['$drawHeld', '$heldBlocks'],
  glLineWidth: function(width) {
    if (width !== heldBlocks.lineWidth) drawHeld();
    heldBlocks.lineWidth = width;
    GLctx.lineWidth(width);
  },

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

  glPopAttrib__deps: ['$attribStack', '$GLImmediate', '$GLEmulation', '$heldBlocks', 'glEnable', 'glDisable'],
  glPopAttrib: function() {
    var kept = attribStack.pop();
    if (!kept) return;
    var mask = kept.mask;
    if (mask & 0x00000001 /* GL_CURRENT_BIT */) {
      GLImmediate.clientColor.set(kept.colour);
    }
    if (mask & 0x00000004 /* GL_LINE_BIT */) {
      heldBlocks.lineWidth = kept.lineWidth;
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

// Every GL and GLU call but these draws what is held back first (below): the block
// calls themselves, and the calls that only ask.
(function() {
  var library = LibraryManager.library;
  var ownOrAsking = /^(glBegin|glEnd|glVertex.*|glColor.*|glPointSize|glLineWidth|glGet.*|glIs.*|gluProject|gluUnProject)$/;
  Object.keys(library).forEach(function(name) {
    if (!/^glu?[A-Z][A-Za-z0-9]*$/.test(name) || ownOrAsking.test(name)) return;
    if (typeof library[name] !== 'function' && typeof library[name] !== 'string') return;
    if (library[name + '__postset']) return;
    library[name + '__deps'] = (library[name + '__deps'] || []).concat(['$drawingHeldFirst']);
    library[name + '__postset'] = '_' + name + ' = drawingHeldFirst(_' + name + ')';
  });
})();
