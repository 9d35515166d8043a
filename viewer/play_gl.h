#pragma once

// The replay's play in the window: while the state says it plays, a timer brings the
// next step at the chosen speed and asks for the frame that shows it; nothing else is
// drawn between steps. Called after anything that may have started, paused or ended
// the play (a key, the page's controls, a new polygon).
void followPlay();
