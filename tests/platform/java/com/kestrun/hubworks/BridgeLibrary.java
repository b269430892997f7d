// Loads the game's shared library the way the app does, so the JVM finds the native methods of
// both bridge classes by their exported names. The test passes the library's path.
package com.kestrun.hubworks;

final class BridgeLibrary {
  private static boolean loaded;

  private BridgeLibrary() {}

  static synchronized void load() {
    if (loaded) return;
    System.load(System.getProperty("orevault.bridge.library"));
    loaded = true;
  }
}
