#pragma once

// The scene for projectors and print: the same items in the same order, in darker
// colours, with wide lines, and then every vertex as a dot inside a ring, over all the
// lines. Leaves every GL state it changes as it found it.
void drawSceneHighContrast();
