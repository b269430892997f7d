// One function per sound effect; each returns the raw mix, levelled later by the step.
#pragma once

#include "media/synth/SampleBuffer.h"

namespace assetgen::media {

MonoBuffer woodenClick();       // button.wav
MonoBuffer lightClick();        // button2.wav
MonoBuffer explosion();         // boom.wav
MonoBuffer risingCoinChime();   // add_money.wav
MonoBuffer cheerfulLaugh();     // da_xiao.wav
MonoBuffer winchCreak();        // drop_hook.wav
MonoBuffer grumpyGrunt();       // nao_huo.wav
MonoBuffer sparklingFanfare();  // bijio.wav
MonoBuffer cashRegister();      // store_buy_prop.wav

}  // namespace assetgen::media
