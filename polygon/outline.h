#pragma once

// The scene's next vertexCount segments become the table's edges, entry i to next(i), BLACK.
void addOutline();
