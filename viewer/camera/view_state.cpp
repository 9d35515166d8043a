/*
 * Holds the single definition of the state declared extern in the header.
 */
#include "viewer/camera/view_state.h"

ViewState viewState;
