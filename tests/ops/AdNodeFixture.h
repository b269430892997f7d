// The ad nodes on a real stage: a running scene of the director, stepped by hand, touches sent
// through its event dispatcher, and ad pictures written as real PNG files into the ad folder.
#pragma once

#include <filesystem>
#include <fstream>

#include "OpsFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/SheetFiles.h"

namespace opstest {

class AdNodeFixture : public OpsFixture {
 protected:
  static constexpr const char* kTwoButtonAds = R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [
      {"nor_ad_url": "http://h/a_nor.png", "dow_ad_url": "http://h/a_dow.png",
       "click_url": "https://a.example/"},
      {"nor_ad_url": "http://h/b_nor.png", "dow_ad_url": "http://h/b_dow.png",
       "click_url": "https://b.example/"}]}})";

  void SetUp() override {
    OpsFixture::SetUp();
    ov::Director* director = ov::Director::getInstance();
    director->setDesignResolutionSize(1136, 640);
    scene_ = ov::Scene::create();
    director->runWithScene(scene_);
    step();
    ASSERT_EQ(director->getRunningScene(), scene_);
  }

  static void step() { ov::Director::getInstance()->step(1.0f / 60); }

  static void tap(const ov::Vec2& point) {
    ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
    dispatcher->touchBegan(0, point);
    dispatcher->touchEnded(0, point);
  }

  // A PNG of width x height pixels in the ad picture folder, as the picture of the documents'
  // URL "http://h/" + name.
  void havePicture(const std::string& name, int width = 40, int height = 20) {
    std::filesystem::create_directories(adImgFolder());
    ASSERT_TRUE(ovtest::writePng(keptPicture("http://h/" + name), width, height));
  }

  // Both pictures of ad 'a' or 'b' of kTwoButtonAds.
  void haveButtonPicturesOf(char ad) {
    havePicture(std::string(1, ad) + "_nor.png");
    havePicture(std::string(1, ad) + "_dow.png");
  }

  // A file kept for "http://h/" + name that is no picture at all.
  void haveBrokenPicture(const std::string& name) {
    std::filesystem::create_directories(adImgFolder());
    std::ofstream(keptPicture("http://h/" + name)) << "not a png";
  }

  ov::Scene* scene_ = nullptr;
};

}  // namespace opstest
