#!/usr/bin/env python3
"""Checks the include graph of the program's sources, app/ and web/ among them (everything
but tests/, bench/ and fuzz/, which sit above it all). A module is a file path without its
extension (x.h with x.cpp); it depends on every module whose header it includes by a
root-relative path.

- No module reaches itself: when two need each other, what they share belongs in a
  third below both. No folder reaches itself either.
- The viewer's folders include one another in one order only (VIEWER_LAYERS, as
  docs/architecture.md gives it): each includes only folders of the layers below it.
- geometry/, polygon/ and scene/ include no GL and nothing from viewer/.
- app/ and web/ sit above it all: nothing else includes them, and app/ includes nothing
  of web/. They reach into the viewer through its top, the headers directly in viewer/,
  and into its rooms only as VIEWER_REACH lets each.
- In viewer/, only the GL files (name_gl, name_desktop, name_page and window) include
  GL, GLUT, X or a GL file: the rest is the view_model target, tested without GL.

    module_graph.py ROOT    (prints what it found; exit status 1 on any fault)
"""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "."
SKIP = {"tests", "bench", "fuzz", "node_modules", ".git"}
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)
GL_HEADER = re.compile(r"^(GL|X11|emscripten)[/.]")

# The viewer's folders from the top down: the window, display and the one viewer state;
# the frame list, its walk and its back-ends; the replay; the input; then the rooms below
# them all, of which none includes another.
VIEWER_LAYERS = [["viewer"], ["viewer/frame"], ["viewer/replay"], ["viewer/input"],
                 ["viewer/camera", "viewer/draw", "viewer/text", "viewer/picture", "viewer/pacing"]]
LAYER_OF = {folder: rank for rank, layer in enumerate(VIEWER_LAYERS) for folder in layer}

# What of the viewer's rooms each folder above the viewer may include besides viewer/'s
# top (a header, or a whole room ending in /); any other folder, only the top. app/
# prints the window's bindings for --help and the manual page. web/page/, the page's
# calls in place of main, stands beside the top on the page: it starts the pacing, moves
# the replay, maps the pointer through the camera and hands out the step table and the
# handout's SVG, so it reaches those rooms. web/glut/ stands in for GL and freeglut.
VIEWER_REACH = {
    "app": ["viewer/input/help_lines.h"],
    "web/page": ["viewer/camera/", "viewer/frame/", "viewer/pacing/", "viewer/replay/"],
    "web/glut": None,
}

def area_of(path):
    """The folder a file above the viewer counts in: app, or web/ and its first folder."""
    parts = path.split(os.sep)
    return "/".join(parts[:2]) if parts[0] == "web" else parts[0]

def viewer_reach_fault(path, header):
    area = area_of(path)
    reach = VIEWER_REACH.get(area, [])
    if reach is None:
        return f"{path}: {area}/ may include nothing of the viewer, but includes {header}"
    if os.path.dirname(header) == "viewer" or any(
            header == allowed or (allowed.endswith("/") and header.startswith(allowed))
            for allowed in reach):
        return None
    allowed = ", ".join(["the headers at viewer/'s top"] + reach)
    return (f"{path}: {area}/ reaches into the viewer's rooms with {header}; it may include "
            f"only {allowed} (VIEWER_REACH)")

def is_gl_module(module):
    name = os.path.basename(module)
    return module == "viewer/window" or name.endswith(("_gl", "_desktop", "_page"))

graph, faults = {}, []
for folder, folders, files in os.walk(root):
    folders[:] = sorted(f for f in folders if f not in SKIP and not f.startswith("build"))
    for file in sorted(files):
        if not file.endswith((".h", ".cpp", ".c")):
            continue
        path = os.path.relpath(os.path.join(folder, file), root)
        module = os.path.splitext(path)[0]
        deps = graph.setdefault(module, set())
        with open(os.path.join(folder, file), errors="replace") as source:
            includes = INCLUDE.findall(source.read())
        for kind, header in includes:
            target = os.path.splitext(header)[0]
            own = kind == '"' and os.path.exists(os.path.join(root, header))
            if own and target != module:
                deps.add(target)
            reaches_gl = GL_HEADER.match(header) or (own and is_gl_module(target))
            layer = path.split(os.sep)[0]
            if layer in ("geometry", "polygon", "scene") and (
                reaches_gl or header.startswith("viewer/")):
                faults.append(f"{path}: the core includes {header}")
            if layer not in ("app", "web") and header.startswith(("app/", "web/")):
                faults.append(f"{path}: {layer}/ includes {header}, which sits above it")
            if layer == "app" and header.startswith("web/"):
                faults.append(f"{path}: app/ includes {header}, of web/, which sits above app/")
            if layer in ("app", "web") and header.startswith("viewer/"):
                fault = viewer_reach_fault(path, header)
                if fault:
                    faults.append(fault)
            if layer == "viewer" and not is_gl_module(module) and reaches_gl:
                faults.append(f"{path}: a GL-free file includes {header}")
            if own:
                here, there = os.path.dirname(module), os.path.dirname(target)
                if (here != there and here in LAYER_OF and there in LAYER_OF and
                        LAYER_OF[there] <= LAYER_OF[here]):
                    faults.append(f"{path}: {here}/ includes {header}, which is not below it")

def loops(graph):
    """Tarjan's strongly connected components: each of two or more nodes is a loop."""
    index, low, stack, on_stack, counter, found = {}, {}, [], set(), [0], []

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, ()):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found

sys.setrecursionlimit(10000)
folders = {}
for module, deps in graph.items():
    here = os.path.dirname(module)
    folders.setdefault(here, set()).update(
        os.path.dirname(d) for d in deps if os.path.dirname(d) != here)
for component in loops(graph):
    faults.append("include loop: " + " <-> ".join(component))
for component in loops(folders):
    faults.append("folder loop: " + " <-> ".join(component))

for fault in faults:
    print(fault)
print(f"{len(graph)} modules in {len(folders)} folders, {len(faults)} faults")
sys.exit(1 if faults else 0)
