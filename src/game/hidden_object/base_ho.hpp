#pragma once

#include "game/flow/custom_events.hpp"
#include "game/hidden_object/ambience/fish.hpp"
#include "game/hidden_object/base_game_scene.hpp"
#include "game/hidden_object/screens/memo_screen.hpp"

namespace game {

/// The rules of one hidden-object game: it builds the items of its asset list, draws those to be found
/// when it is put on the display, fills the panel as `HO_TYPE` says, follows the finds and awards the stars.
class BaseHO : public BaseGameScene {
public:
  /// The scene that was built last; null once it has been freed.
  static BaseHO* instance() { return _instance.get(); }

  void destroy() override;
  void checkStarsInButton(int sceneNum) override;
  void grantExtraSeconds(int seconds) override;

  /// Has the scene answer the hint button, which it does not while an item is being taken.
  void addPanelListeners();

protected:
  BaseHO();

  void createScene(const rt::Xml& layout) override;
  void isAdded() override;

  Shoal _fishArr;

private:
  rt::Ref<rt::DisplayObject> unknownType(const rt::Xml& asset) override;
  rt::Ref<BaseItem> buildItem(const rt::Xml& asset, rt::Ref<rt::Picture> picture);
  void enlist(const rt::Ref<BaseItem>& item, const rt::Xml& asset);

  void generateRandomItem() override;
  void preparePanel(HoType hoType);
  void showTutorials();

  void onItemClicked();
  void onItemTaken(BaseItem& item);
  void finishIfDone();
  void onButtonClicked(const CustomEvents& event);
  void onHitClick() override;
  BaseItem* firstOpenItem() const;
  BaseItem* getItem() const override;
  rt::Point getItemPos() const override;

  static rt::Weak<BaseHO> _instance;

  rt::Weak<MemoScreen> _memoryScreen;
  rt::Task _endReport;
};

} // namespace game
