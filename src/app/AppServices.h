// Every service of the game, engine and game alike, made in one place in the order they depend
// on each other and destroyed in the reverse order. Each keeps its instance in the engine's
// instance slot behind its getInstance(); a service asked for after stop() is made anew.
#pragma once

class AppServices {
 public:
  AppServices() = delete;

  // Makes every service that is not made yet, lowest first. The launch calls this once the
  // file utilities know their folders and the audio engine its device.
  static void start();
  // Destroys every service, highest first: the scenes before the data they show, the
  // configuration manager before the HTTP client it asks, the client before the director's
  // queue it answers on. The exit calls this, and the tests between two tests.
  static void stop();
};
