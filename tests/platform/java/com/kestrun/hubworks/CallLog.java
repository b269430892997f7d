// Every call the game made into this Java side, in order: the method ("Class.method") followed
// by its arguments as text, joined by the unit separator U+001F.
package com.kestrun.hubworks;

import java.util.ArrayList;
import java.util.List;

public final class CallLog {
  private static final List<String> calls = new ArrayList<>();

  private CallLog() {}

  static synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method);
    for (Object arg : args) {
      line.append('\u001f').append(arg == null ? "<null>" : arg.toString());
    }
    calls.add(line.toString());
  }

  // The calls recorded since the last drain.
  public static synchronized String[] drain() {
    String[] lines = calls.toArray(new String[0]);
    calls.clear();
    return lines;
  }
}
