#pragma once

namespace kit {

// Where the frame sits in a window: its top-left corner and its whole
// scale (0: the window is smaller than one frame pixel a pixel and shows
// black).
struct FrameLayout {
  int x = 0;
  int y = 0;
  int scale = 0;
};

// The frame laid out in the window as it really is: the largest whole
// scale that fits, centred, the left edge rounded down to 4 pixels (rows
// that start on 16 bytes take the scaler's fastest path). The window's
// pixels may lag behind a change (a surface SDL made for a fullscreen the
// desktop never carried out), so only the part of both that the window
// shows and the pixels cover is laid out in.
FrameLayout LayOutFrame(int surfaceWidth, int surfaceHeight, int windowWidth, int windowHeight, int frameWidth,
                        int frameHeight);

// Whether a fullscreen request was carried out: the window covers its
// display. Without a window manager nobody carries it out, and the window
// stays as it was.
bool CoversDisplay(int windowWidth, int windowHeight, int displayWidth, int displayHeight);

}  // namespace kit
