/*
 * Drives the sound layer through a running game and judges what is heard by counting open channels
 * and reading positions and volumes. Taps and host messages go in through the fixture. A started
 * game has its music on one channel, so a count of 1 means music alone and 0 means silence. The
 * `SoundManager` test skips `start` and so works with just the two sounds it adds itself.
 */
#include "game/flow/sounds.hpp"

#include "game/flow/game_manager.hpp"
#include "game/flow/sound_manager.hpp"
#include "game/game_fixture.hpp"
#include "runtime/platform/application.hpp"

namespace game {
namespace {

TEST(Sounds, TheSwitchSilencesEverythingAndTheMusicGoesOnWhereItStopped) {
  test::GameApp app;
  app.start();
  app.wait(3);
  app.postTap("music_off");
  Sounds::playEffect(Sounds::TAKE_ITEM);
  app.send("qvwGamePausing");
  app.send("qvwGameResumed");
  EXPECT_EQ(app.stats().channels, 0);

  app.wait(2);
  app.postTap("music_on");
  // The position is still 3, not 5: the two seconds spent switched off do not advance the music.
  EXPECT_NEAR(SoundManager::getInstance().getSoundPosition("muza"), 3, 0.02);
  EXPECT_EQ(SoundManager::getInstance().getSoundVolume("muza"), 0.3);
  app.send("qvwGameQuitting");
  EXPECT_EQ(app.stats().channels, 0);
}

TEST(Sounds, TheMusicNeverPlaysTwice) {
  test::GameApp app;
  app.start();
  app.postTap("onPause");
  app.send("qvwGamePausing");
  app.send("qvwGameResumed");
  app.tapOn({.text = "RESUME"});
  app.postTap("music_on");
  EXPECT_EQ(app.stats().channels, 1);
}

TEST(Sounds, EffectsOverlapAndAreHeardWholeAfterAPause) {
  test::GameApp app;
  app.start();
  Sounds::playEffect(Sounds::TAKE_ITEM);
  Sounds::playEffect(Sounds::TAKE_ITEM);
  // The music and two copies of one effect make 3.
  EXPECT_EQ(app.stats().channels, 3);
  app.wait(10);
  app.send("qvwGamePausing");
  Sounds::playEffect(Sounds::TAKE_ITEM);
  // The effect asked for during the pause is held at its start, so no part of it is lost.
  EXPECT_EQ(SoundManager::getInstance().getSoundPosition("takeitem"), 0);
}

TEST(SoundManager, StopsMutesAndFadesWhatIsPlaying) {
  test::GameApp app;
  SoundManager& sounds = SoundManager::getInstance();
  EXPECT_TRUE(sounds.addLibrarySound("muza", "tune"));
  // The name `tune` is taken, so a second sound under it is refused, even from another asset.
  EXPECT_FALSE(sounds.addLibrarySound("bonus", "tune"));
  EXPECT_TRUE(sounds.addExternalSound("library/bonus.wav", "chime"));
  EXPECT_GT(sounds.getSoundDuration("chime"), 0);
  EXPECT_THROW(sounds.playSound("unknown"), rt::Error);
  EXPECT_THROW(rt::make<SoundManager>(), rt::Error);

  sounds.playSound("tune", 0.6);
  sounds.muteAllSounds();
  EXPECT_EQ(sounds.getSoundVolume("tune"), 0);
  sounds.unmuteAllSounds();
  EXPECT_EQ(sounds.getSoundVolume("tune"), 0.6);
  sounds.fadeSound("tune", 0.2, 1);
  app.wait(1.1);
  EXPECT_EQ(sounds.getSoundVolume("tune"), 0.2);

  sounds.pauseAllSounds();
  EXPECT_EQ(app.stats().channels, 0);
  sounds.playAllSounds(true);
  EXPECT_FALSE(sounds.isSoundPaused("tune"));
  // `chime` was never played, so resuming what `pauseAllSounds` stopped must not start it.
  EXPECT_TRUE(sounds.isSoundPaused("chime"));
}

TEST(Sounds, FollowTheApplicationOnlyWhenAskedTo) {
  test::GameApp app;
  app.start();
  app.deactivate();
  EXPECT_EQ(app.stats().channels, 1);
  app.activate();

  GameManager::instance().followApplication();
  app.deactivate();
  EXPECT_EQ(app.stats().channels, 0);
  // The host's message brings the music back although the application is still deactivated.
  app.send("qvwGameResumed");
  EXPECT_EQ(app.stats().channels, 1);
  rt::application().exit();
  EXPECT_TRUE(SoundManager::getInstance().isSoundPaused("muza"));
}

TEST(Sounds, TheHostMayQuitAGameThatWasTornDown) {
  test::GameApp app;
  app.start();
  GameManager::instance().destroy();
  EXPECT_EQ(app.stats().channels, 0);
  app.send("qvwGameQuitting");
  EXPECT_THAT(app.takeOutbox().errors, testing::IsEmpty());
}

} // namespace
} // namespace game
