// Fixed-function GL that emscripten's emulation lacks, gets wrong or draws slowly, as the
// viewer uses it: its glBegin/glEnd blocks held back and drawn together, wide lines,
// glPushAttrib and glPopAttrib, and colours within a block.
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
  // and its 32-bit words as the emulation lays them out. lineWidth: the width set last;
  // the rest is kept from one block to the next (endedBlock, glBegin).
  $heldBlocks: {held: [], drawing: false, lineWidth: 1, layouts: {}, lists: null, scratch: null,
                ended: {}},

  $drawHeld__deps: ['$heldBlocks', '$plainBegin', '$plainEnd', '$GLImmediate', '$withoutMatrices'],
  $drawHeld: function() {
    if (heldBlocks.held.length == 0 || heldBlocks.drawing) return;
    var batches = heldBlocks.held;
    heldBlocks.held = [];
    heldBlocks.drawing = true;
    var colour = new Float32Array(GLImmediate.clientColor);
    var words = new Uint32Array(GLImmediate.tempData.buffer);
    batches.forEach(function(batch) {
      if (batch.colour) GLImmediate.clientColor.set(batch.colour);
      var matrices = batch.clipSpace && withoutMatrices();
      plainBegin(batch.mode);
      batch.layout.forEach(function(a) {
        GLImmediate.addRendererComponent(a.name, a.size, a.type);
      });
      GLImmediate.rendererComponents[GLImmediate.VERTEX] = batch.vertices;
      words.set(batch.words.subarray(0, batch.count));
      GLImmediate.vertexCounter = batch.count;
      plainEnd();
      if (matrices) withoutMatrices(matrices);
    });
    GLImmediate.clientColor.set(colour);
    heldBlocks.drawing = false;
  },

  // Sets the model-view and projection matrices to the identity and answers what they
  // were; given that answer, sets them back.
  $withoutMatrices__deps: ['$GLImmediate'],
  $withoutMatrices: function(kept) {
    var now = kept || [Array.from(GLImmediate.matrix[0]), Array.from(GLImmediate.matrix[1])];
    for (var m = 0; m < 2; ++m) {
      for (var k = 0; k < 16; ++k) {
        GLImmediate.matrix[m][k] = kept ? kept[m][k] : (k % 5 == 0 ? 1 : 0);
      }
      GLImmediate.matrixVersion[m] = (GLImmediate.matrixVersion[m] + 1) | 0;
    }
    GLImmediate.matricesModified = true;
    return now;
  },

  $drawingHeldFirst__deps: ['$heldBlocks', '$drawHeld'],
  $drawingHeldFirst: function(call) {
    return function() {
      if (heldBlocks.held.length) drawHeld();
      return call.apply(null, arguments);
    };
  },

  // The emulation makes a program of its own for points (the only one that sets the point
  // size) and another for lines and triangles, alike otherwise. Lines and triangles are
  // drawn with the points' program: a point size changes nothing else, and the first
  // picture compiles one program fewer.
  $onePointsProgram__deps: ['$GLImmediate'],
  $onePointsProgram__postset: 'onePointsProgram();',
  $onePointsProgram: function() {
    var plainGetRenderer = GLImmediate.getRenderer;
    GLImmediate.getRenderer = function() {
      var mode = GLImmediate.mode;
      GLImmediate.mode = 0 /* GL_POINTS */;
      try {
        return plainGetRenderer();
      } finally {
        GLImmediate.mode = mode;
      }
    };
  },

  // The emulation compiles its program the first time a block is drawn, and the first
  // picture waited some 20 ms for it. The page asks for it while the program's code still
  // compiles: a block drawn into an empty scissor box, so no pixel changes; the scissor is
  // set back as a new context has it.
  $warmUpProgram__deps: ['$GLImmediate', '$drawHeld'],
  $warmUpProgram__postset: 'Module["warmUpProgram"] = warmUpProgram;',
  $warmUpProgram: function() {
    GLctx.enable(GLctx.SCISSOR_TEST);
    GLctx.scissor(0, 0, 0, 0);
    _glBegin(1 /* GL_LINES */);
    _glVertex3f(0, 0, 0);
    _glVertex3f(0, 0, 0);
    _glEnd();
    drawHeld();
    // A new context's box is its drawing buffer (asking for it waits for the GPU).
    GLctx.scissor(0, 0, GLctx.drawingBufferWidth, GLctx.drawingBufferHeight);
    GLctx.disable(GLctx.SCISSOR_TEST);
  },

  // The emulation's glBegin, with the block's attribute lists kept from one block to the
  // next rather than made anew: the frame's hundreds of blocks made the collector work.
  // Every attribute a block uses is written again, and glEnd leaves them all disabled.
  glBegin__deps: ['$plainBegin', '$drawHeld', '$heldBlocks', '$GLImmediate', '$warmUpProgram',
                 '$onePointsProgram'],
  glBegin: function(mode) {
    if (mode != 0 /* GL_POINTS */ && mode != 1 /* GL_LINES */ && mode != 4 /* GL_TRIANGLES */) {
      drawHeld();
      plainBegin(mode);
      return;
    }
    var kept = heldBlocks.lists;
    if (!kept) {
      kept = heldBlocks.lists = {attributes: GLImmediate.clientAttributes.map(function() {
        return {};
      }), enabled: [], components: []};
    }
    GLImmediate.enabledClientAttributes_preBegin = GLImmediate.enabledClientAttributes;
    GLImmediate.enabledClientAttributes = kept.enabled;
    GLImmediate.clientAttributes_preBegin = GLImmediate.clientAttributes;
    GLImmediate.clientAttributes = kept.attributes;
    GLImmediate.mode = mode;
    GLImmediate.vertexCounter = 0;
    var components = GLImmediate.rendererComponents = kept.components;
    for (var i = 0; i < GLImmediate.NUM_ATTRIBUTES; i++) {
      components[i] = 0;
    }
    GLImmediate.rendererComponentPointer = 0;
    GLImmediate.vertexData = GLImmediate.tempData;
  },

  // The block just ended: which attributes it has and where, a key for blocks laid out
  // alike, whether its vertices have colours of their own, its count of 32-bit words in
  // the emulation's scratch (scratch) and of vertices. One object, used again.
  $endedBlock__deps: ['$GLImmediate', '$heldBlocks'],
  $endedBlock: function() {
    var key = '';
    var ownColours = false;
    var attributes = GLImmediate.clientAttributes;
    for (var name = 0; name < attributes.length; ++name) {
      var a = attributes[name];
      if (GLImmediate.rendererComponents[name]) {
        key += name + ':' + a.size + ':' + a.type + ':' + a.pointer + ',';
        ownColours = ownColours || name == GLImmediate.COLOR;
      }
    }
    // Each layout made once: the frame's hundreds of blocks have two or three.
    var layout = heldBlocks.layouts[key];
    if (!layout) {
      layout = [];
      attributes.forEach(function(a, name) {
        if (GLImmediate.rendererComponents[name]) {
          layout.push({name: name, size: a.size, type: a.type, pointer: a.pointer,
                       bytes: a.size * GL.byteSizeByType[a.type - GL.byteSizeByTypeRoot]});
        }
      });
      layout.sort(function(a, b) {
        return a.pointer - b.pointer;
      });
      heldBlocks.layouts[key] = layout;
    }
    if (!heldBlocks.scratch) heldBlocks.scratch = new Uint32Array(GLImmediate.tempData.buffer);
    var ended = heldBlocks.ended;
    ended.mode = GLImmediate.mode;
    ended.layout = layout;
    ended.key = key;
    ended.ownColours = ownColours;
    ended.count = GLImmediate.vertexCounter;
    ended.vertices = GLImmediate.rendererComponents[GLImmediate.VERTEX];
    return ended;
  },

  // A batch of the block just ended, its words copied out of the scratch.
  $newBatch__deps: ['$GLImmediate', '$heldBlocks'],
  $newBatch: function(block) {
    return {mode: block.mode, key: block.key, layout: block.layout,
            colour: block.ownColours ? null : Array.from(GLImmediate.clientColor),
            words: heldBlocks.scratch.slice(0, Math.max(block.count, 64)), count: block.count,
            vertices: block.vertices};
  },

  // What the emulation's glEnd does after drawing.
  $closeBlock__deps: ['$GLImmediate'],
  $closeBlock: function() {
    GLImmediate.disableBeginEndClientAttributes();
    GLImmediate.mode = -1;
    GLImmediate.enabledClientAttributes = GLImmediate.enabledClientAttributes_preBegin;
    GLImmediate.clientAttributes = GLImmediate.clientAttributes_preBegin;
    GLImmediate.currentRenderer = null;
    GLImmediate.modifiedClientAttributes = true;
  },

  // WebGL draws no line wider than a pixel (most browsers), so a line block drawn wider
  // becomes triangles: each segment a parallelogram as GL rasterises a wide line, the
  // width across its minor axis (vertical for a line more horizontal than steep), its
  // ends where the line's are. The corners are placed in clip space, and drawn with no
  // matrix in between.
  $wideLines__deps: ['$GLImmediate', '$heldBlocks'],
  $wideLines: function(block) {
    var stride = block.layout.reduce(function(sum, a) {
      return sum + a.bytes;
    }, 0) >> 2;
    var at = block.layout.find(function(a) {
      return a.name == GLImmediate.VERTEX;
    }).pointer >> 2;
    var n = block.count / stride;
    var floats = new Float32Array(block.words.buffer, block.words.byteOffset, block.count);
    var mv = GLImmediate.matrix[0], pr = GLImmediate.matrix[1];
    var times = function(m, v) {
      return [0, 1, 2, 3].map(function(r) {
        return m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * v[3];
      });
    };
    var clip = [];
    for (var v = 0; v < n; ++v) {
      var o = v * stride + at;
      clip.push(times(pr, times(mv, [floats[o], floats[o + 1], floats[o + 2], floats[o + 3]])));
    }
    var ends = [];
    if (block.mode == 1) {
      for (var i = 0; i + 1 < n; i += 2) ends.push([i, i + 1]);
    } else {
      for (var j = 0; j + 1 < n; ++j) ends.push([j, j + 1]);
      if (block.mode == 2 && n > 2) ends.push([n - 1, 0]);
    }
    var viewport = GLctx.getParameter(GLctx.VIEWPORT);
    var half = heldBlocks.lineWidth / 2;
    var words = new Uint32Array(ends.length * 6 * stride);
    var out = new Float32Array(words.buffer);
    var w = 0;
    ends.forEach(function(e) {
      var a = clip[e[0]], b = clip[e[1]];
      var dx = (a[0] / a[3] - b[0] / b[3]) * viewport[2];
      var dy = (a[1] / a[3] - b[1] / b[3]) * viewport[3];
      var axis = Math.abs(dx) >= Math.abs(dy) ? 1 : 0;
      var size = viewport[axis == 1 ? 3 : 2];
      [[0, -1], [0, 1], [1, 1], [0, -1], [1, 1], [1, -1]].forEach(function(corner) {
        var v = e[corner[0]], c = clip[v];
        words.set(block.words.subarray(v * stride, (v + 1) * stride), w);
        for (var k = 0; k < 4; ++k) out[w + at + k] = c[k];
        out[w + at + axis] += corner[1] * half * 2 / size * c[3];
        w += stride;
      });
    });
    return {mode: 4, layout: block.layout, key: block.key, colour: block.colour, words: words,
            count: words.length, vertices: ends.length * 6, clipSpace: true};
  },

  glEnd__deps: ['$plainEnd', '$drawHeld', '$heldBlocks', '$GLImmediate', '$endedBlock',
                '$closeBlock', '$wideLines', '$newBatch'],
  glEnd: function() {
    var mode = GLImmediate.mode;
    if (mode >= 1 && mode <= 3 && heldBlocks.lineWidth > 1) {
      var lines = endedBlock();
      var wide = lines.count ? wideLines(newBatch(lines)) : null;
      closeBlock();
      if (wide) {
        drawHeld();
        heldBlocks.held.push(wide);
        drawHeld();
      }
      return;
    }
    // Module['eachBlockAlone'] draws each block by itself, as the emulation does (the
    // browser suite compares the two).
    if ((mode != 0 && mode != 1 && mode != 4) || Module['eachBlockAlone']) {
      plainEnd();
      return;
    }
    var block = endedBlock();
    var held = heldBlocks.held;
    var colour = GLImmediate.clientColor;
    var sameColour = function(batch) {
      return batch.colour !== null && batch.colour[0] === colour[0] &&
          batch.colour[1] === colour[1] && batch.colour[2] === colour[2] &&
          batch.colour[3] === colour[3];
    };
    var batch = null;
    if (block.ownColours) {
      var last = held[held.length - 1];
      if (held.length == 1 && last.mode == mode && last.key == block.key) batch = last;
    } else if (held.every(sameColour)) {
      for (var h = 0; h < held.length && !batch; ++h) {
        if (held[h].mode == mode && held[h].key == block.key) batch = held[h];
      }
    }
    if (batch && batch.count + block.count > (GLImmediate.tempData.length >> 1)) batch = null;
    if (batch) {
      if (batch.count + block.count > batch.words.length) {
        var grown = new Uint32Array(Math.max(2 * batch.words.length, batch.count + block.count));
        grown.set(batch.words.subarray(0, batch.count));
        batch.words = grown;
      }
      var words = batch.words, scratch = heldBlocks.scratch;
      for (var w = 0; w < block.count; ++w) words[batch.count + w] = scratch[w];
      batch.count += block.count;
      batch.vertices += block.vertices;
      closeBlock();
      return;
    }
    // The block starts the next batch: copied out before the held ones are drawn, since
    // drawing them goes through the same scratch memory. A block of one colour joins
    // those held only if they are of its colour; one with its own colours, none.
    var next = newBatch(block);
    closeBlock();
    if (block.ownColours || !held.every(sameColour)) drawHeld();
    heldBlocks.held.push(next);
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

  // glPushAttrib keeps what the high contrast picture changes, for the groups it names:
  // the current colour, the line width, the point size, blending and the scissor test,
  // the blend function and the clear colour. Anything else the bits name is not kept
  // (the viewer changes nothing else inside a push).
  $attribStack: [],

  // What the push keeps, as last set here: asking WebGL for it (getParameter) waits for
  // the browser's GPU process, some 3 ms a frame of the replay on a busy machine. null:
  // not set yet, asked once.
  $knownState: {scissorBox: null, blendFunc: null, clearColour: null},
  glScissor__deps: ['$knownState'],
  glScissor: function(x, y, width, height) {
    knownState.scissorBox = [x, y, width, height];
    GLctx.scissor(x, y, width, height);
  },
  glBlendFunc__deps: ['$knownState'],
  glBlendFunc: function(source, destination) {
    knownState.blendFunc = [source, destination];
    GLctx.blendFunc(source, destination);
  },
  glClearColor__deps: ['$knownState'],
  glClearColor: function(r, g, b, a) {
    knownState.clearColour = [r, g, b, a];
    GLctx.clearColor(r, g, b, a);
  },

  glPushAttrib__deps: ['$attribStack', '$GLImmediate', '$GLEmulation', '$heldBlocks',
                       '$knownState'],
  glPushAttrib: function(mask) {
    if (knownState.scissorBox === null) {
      knownState.scissorBox = Array.from(GLctx.getParameter(GLctx.SCISSOR_BOX));
    }
    if (knownState.blendFunc === null) {
      knownState.blendFunc = [GLctx.getParameter(GLctx.BLEND_SRC_RGB),
                              GLctx.getParameter(GLctx.BLEND_DST_RGB)];
    }
    if (knownState.clearColour === null) {
      knownState.clearColour = Array.from(GLctx.getParameter(GLctx.COLOR_CLEAR_VALUE));
    }
    attribStack.push({
      mask: mask,
      colour: new Float32Array(GLImmediate.clientColor),
      lineWidth: heldBlocks.lineWidth,
      pointSize: GLEmulation.pointSize,
      blend: GLctx.isEnabled(GLctx.BLEND),
      scissor: GLctx.isEnabled(GLctx.SCISSOR_TEST),
      scissorBox: knownState.scissorBox,
      blendSrc: knownState.blendFunc[0],
      blendDst: knownState.blendFunc[1],
      clearColour: knownState.clearColour,
    });
  },

  glPopAttrib__deps: ['$attribStack', '$GLImmediate', '$GLEmulation', '$heldBlocks', '$knownState',
                      'glEnable', 'glDisable'],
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
      knownState.scissorBox = kept.scissorBox;
    }
    if (mask & 0x00004000 /* GL_COLOR_BUFFER_BIT */) {
      GLctx.blendFunc(kept.blendSrc, kept.blendDst);
      knownState.blendFunc = [kept.blendSrc, kept.blendDst];
      knownState.clearColour = kept.clearColour;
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
  var ownOrAsking = new RegExp('^(glBegin|glEnd|glVertex.*|glColor.*|glPointSize|glLineWidth|' +
                               'glGet.*|glIs.*|gluProject|gluUnProject)$');
  Object.keys(library).forEach(function(name) {
    if (!/^glu?[A-Z][A-Za-z0-9]*$/.test(name) || ownOrAsking.test(name)) return;
    if (typeof library[name] !== 'function' && typeof library[name] !== 'string') return;
    if (library[name + '__postset']) return;
    library[name + '__deps'] = (library[name + '__deps'] || []).concat(['$drawingHeldFirst']);
    library[name + '__postset'] = '_' + name + ' = drawingHeldFirst(_' + name + ')';
  });
})();
