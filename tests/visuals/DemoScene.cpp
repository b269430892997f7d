/*
 * Assembles one fixed scene that shows the visual nodes side by side, each in a state that can be
 * recognised in a picture. The sprite sheets are loaded first, because the helpers fetch their
 * sprites by frame name. Each helper then adds its own group straight to the scene, over a
 * backdrop that was added before them. Only the scroll view reports back: it writes its window and
 * the span of its content into the caller's landmarks, so that pixels can be checked there.
 */
#include "DemoScene.h"

#include "BurstSettings.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/LayerColor.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"

namespace ovtest {
namespace {

// The label becomes a child of the button, so it moves and scales with it. Its place is a share of
// the button's size, a little right of and above the middle: on a 200 x 100 button it would be at
// (103, 52.5).
ov::Node* caption(ov::Node* button, const char* text) {
  ov::LabelBMFont* label = ov::LabelBMFont::create(text, "btnFont.fnt");
  const ov::Size size = button->getContentSize();
  label->setPosition(size.width * 0.515f, size.height * 0.525f);
  button->addChild(label);
  return button;
}

// The caption is placed from the unscaled size, and the scale of 0.85 then shrinks faces and
// caption together. The caller still has to add the item to a menu.
ov::MenuItemSprite* button(const char* text, ov::Vec2 at) {
  auto* item = ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName("btn_nor.png"),
                                          ov::Sprite::createWithSpriteFrameName("btn_dow.png"));
  caption(item, text);
  item->setScale(0.85f);
  item->setPosition(at);
  return item;
}

void addLabels(ov::Scene* scene) {
  auto* title = ov::LabelBMFont::create("Orevault visuals", "btnFont.fnt");
  title->setPosition(568, 600);
  scene->addChild(title);

  // The field first is the character in cell 0 of the picture, and the other cells are counted
  // from it. In a map that starts at '/', the digit 0 is cell 1, so "0/99" takes cells 1, 0, 10
  // and 10.
  struct AtlasLine {
    const char* text;
    const char* map;
    int cellWidth, cellHeight;
    char first;
    ov::Vec2 at;  // left middle
  };
  const AtlasLine atlases[] = {
      {"1234567890", "gold_nums.png", 31, 34, '0', {30, 530}},
      {"0/99", "exchange_price_nums.png", 30, 32, '/', {30, 480}},
      {"17000/", "exchange_count_nums.png", 31, 34, '/', {180, 480}},
  };
  for (const AtlasLine& line : atlases) {
    auto* label =
        ov::LabelAtlas::create(line.text, line.map, line.cellWidth, line.cellHeight, line.first);
    // With the anchor at the left middle, a line starts at its given x however long its text is.
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(line.at);
    scene->addChild(label);
  }

  auto* lines = ov::LabelBMFont::create("Centred lines\nof bitmap text\nin the info font",
                                        "info_font.fnt", ov::TextHAlignment::Center);
  lines->setPosition(190, 370);
  lines->setColor({255, 230, 120});
  scene->addChild(lines);

  auto* mark = ov::LabelTTF::create("X", "Arial", 72);
  mark->setPosition(70, 230);
  scene->addChild(mark);
  // The text is UTF-8 written as byte escapes: an accented Latin letter in the first line, CJK
  // characters and digits in the second. A hex digit placed directly after an escape would be read
  // as part of it.
  auto* mixed = ov::LabelTTF::create("Syst\xC3\xA8me\n\xE9\x87\x91\xE5\xB8\x81 200", "Arial", 30,
                                     ov::Size(220, 0), ov::TextHAlignment::Right);
  mixed->setPosition(240, 230);
  mixed->setColor({150, 255, 150});
  scene->addChild(mixed);
}

void addMenu(ov::Scene* scene) {
  ov::Menu* menu = ov::Menu::create();
  // With the menu at the origin, the positions of its items are scene coordinates.
  menu->setPosition(0, 0);
  menu->addChild(button("Start", {560, 480}));
  ov::MenuItemSprite* pressed = button("Store", {560, 375});
  pressed->selected();  // shows the pressed face
  menu->addChild(pressed);
  // The toggle has no callback, and its two faces have no pressed picture. Index 1 below selects
  // the second face, the "off" one.
  auto* music = ov::MenuItemToggle::createWithCallback(
      {}, {ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName("btn_music_on.png"),
                                      nullptr),
           ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName("btn_music_off.png"),
                                      nullptr)});
  music->setSelectedIndex(1);
  music->setPosition(480, 270);
  menu->addChild(music);
  auto* close = ov::MenuItemLabel::create(ov::LabelTTF::create("X", "Arial", 72));
  close->setPosition(640, 270);
  // Disabled on purpose, so the menu also holds an item in that state.
  close->setEnabled(false);
  menu->addChild(close);
  scene->addChild(menu);
}

void addTimers(ov::Scene* scene) {
  // The midpoint is where the bar shrinks to, and rate names the axis that changes. At 60 percent
  // with midpoint x = 0 the left 60 percent stays visible; at 40 percent with 0.5 it is the part
  // from 30 to 70 percent of the width.
  struct BarTimer {
    ov::Vec2 midpoint, rate;
    float percentage;
    ov::Vec2 at;
  };
  const BarTimer bars[] = {
      {{0, 0}, {1, 0}, 60, {930, 510}},     // empties towards the left
      {{0.5f, 0}, {1, 0}, 40, {930, 410}},  // shrinks to the middle
  };
  for (const BarTimer& b : bars) {
    // A faint sprite lies under each bar at the same place and scale, so the part the timer leaves
    // out can still be made out.
    auto* frame = ov::Sprite::createWithSpriteFrameName("btn_dow.png");
    frame->setPosition(b.at);
    frame->setOpacity(90);
    frame->setScale(0.8f);
    scene->addChild(frame);
    auto* bar = ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrameName("btn_nor.png"));
    bar->setType(ov::ProgressTimer::Type::Bar);
    bar->setMidpoint(b.midpoint);
    bar->setBarChangeRate(b.rate);
    bar->setPercentage(b.percentage);
    bar->setPosition(b.at);
    bar->setScale(0.8f);
    scene->addChild(bar);
  }
  // The type stays at its default, the radial one, unlike the bars above.
  auto* pie = ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrameName("btn_help_nor.png"));
  pie->setPercentage(70);
  pie->setPosition(850, 280);
  scene->addChild(pie);

  // The game's own pieces: the level timer in its frame, and a prop's countdown over its button
  // (a trimmed frame: 72 x 72 inside 74 x 74).
  auto* timerFrame = ov::Sprite::createWithSpriteFrameName("top_progress_fg.png");
  timerFrame->setPosition(930, 606);
  const ov::Size frameSize = timerFrame->getContentSize();
  auto* levelTimer =
      ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrameName("top_progress.png"));
  levelTimer->setType(ov::ProgressTimer::Type::Bar);
  levelTimer->setMidpoint({0, 0});
  levelTimer->setBarChangeRate({1, 0});
  levelTimer->setPercentage(45);
  levelTimer->setPosition(frameSize.width * 0.5f, frameSize.height * 0.5f);
  // The order of -1 draws the bar behind its parent, so the frame's picture lies over it. The
  // countdown below has order 1 and covers its button instead.
  timerFrame->addChild(levelTimer, -1);
  scene->addChild(timerFrame);

  auto* prop = ov::Sprite::createWithSpriteFrameName("btn_prop_power_nor.png");
  prop->setPosition(1010, 280);
  const ov::Size propSize = prop->getContentSize();
  auto* countdown =
      ov::ProgressTimer::create(ov::Sprite::createWithSpriteFrameName("prop_progress_bar.png"));
  countdown->setPercentage(60);
  countdown->setPosition(propSize.width * 0.5f, propSize.height * 0.5f);
  prop->addChild(countdown, 1);
  scene->addChild(prop);
}

// The landmarks may be null; the scene is the same with or without them.
void addScrollView(ov::Scene* scene, DemoLandmarks* landmarks) {
  const ov::Rect window(760, 60, 330, 130);
  // The backing is 8 larger than the window and starts 4 lower and further left, which leaves a
  // white rim of 4 on each side.
  auto* border =
      ov::LayerColor::create({255, 255, 255, 255}, window.size.width + 8, window.size.height + 8);
  border->setPosition(window.minX() - 4, window.minY() - 4);
  scene->addChild(border);
  // Colour cascades down the tree, so the tiles sit beside the backing, not inside it.
  auto* content = ov::Node::create();
  content->setContentSize({900, 130});
  content->addChild(ov::LayerColor::create({20, 90, 60, 255}, 900, 130));
  // Tile centres run from x = 70 to 70 + 150 * 5 = 820, inside the 900 of content.
  for (int i = 0; i < 6; ++i) {
    auto* tile = ov::Sprite::createWithSpriteFrameName("btn_help_nor.png");
    tile->setPosition(70 + 150 * i, 65);
    content->addChild(tile);
  }
  auto* view = ov::ScrollView::create(window.size, content);
  view->setPosition(window.origin);
  view->setDirection(ov::ScrollView::Direction::Horizontal);
  // Scrolled by 120, the content starts at 760 - 120 = 640 in the scene, so the first tile's
  // centre, at 710, falls left of the window.
  view->setContentOffset({-120, 0});
  scene->addChild(view);
  if (landmarks) {
    landmarks->scrollView = window;
    // The 120 here has to match the content offset set above, and 900 x 130 the content's size;
    // otherwise the band no longer tells where the content lies.
    landmarks->scrollContentBand = ov::Rect(window.minX() - 120, window.minY(), 900, 130);
  }
}

void addParticles(ov::Scene* scene) {
  // Emitting for good, so the screenshot always holds a cloud.
  ov::ParticleSettings s = unlockBurstSettings();
  s.duration = ov::ParticleSettings::kDurationInfinity;
  auto* burst = ov::ParticleSystemQuad::create(s);
  // A fixed seed makes the cloud repeatable for the same run of frames.
  burst->setSeed(2026);
  burst->setTextureFile("star3.png");
  // Additive blending brightens the places where particles overlap.
  burst->setBlendMode(ov::BlendMode::Additive);
  burst->setPosition(568, 130);
  scene->addChild(burst);
}

}  // namespace

ov::Scene* buildVisualsDemoScene(DemoLandmarks* landmarks) {
  // All four sheets must be in the cache before the helpers run, since they ask for frames by name
  // alone.
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu_scene.plist");
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_scene_comm.plist");
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("game_scene_not_pk.plist");
  ov::Scene* scene = ov::Scene::create();
  // The backdrop is opaque and is added first, so everything else is drawn over it.
  scene->addChild(ov::LayerColor::create({36, 40, 72, 255}));
  addLabels(scene);
  addMenu(scene);
  addTimers(scene);
  addScrollView(scene, landmarks);
  addParticles(scene);
  return scene;
}

}  // namespace ovtest
