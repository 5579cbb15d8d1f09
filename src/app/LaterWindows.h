#pragma once

// Hands the windows of later subsystems that earlier ones open (the
// standard remarks picker, the medication-sheet viewer) to the subsystems
// that open them. The program and the tests call it once at start.
void installLaterWindows();
