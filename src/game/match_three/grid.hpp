#pragma once

#include "game/match_three/place.hpp"

namespace game {

using PlaceList = std::vector<rt::Ref<Place>>;
using PlaceLists = std::vector<PlaceList>;

/// Splits a list of cells, none of them empty, wherever the kind of gem changes.
PlaceLists stretchesOf(const PlaceList& places);

/// The match-three board: it swaps gems, clears runs and refills, step by step, until no run is left. At
/// every clearing step it raises DESTROY_GEMS with a `PlaceLists*`, which holds the runs. A listener may
/// append further lists; all of them are cleared when it returns.
class Grid final : public rt::Sprite {
public:
  /// Starts quiet and without runs.
  Grid();
  void destroy() override;

  /// The cells, [row][column].
  const PlaceLists& placesVector() const { return _placesVector; }
  /// Only for a quiet board. Throws unless there is a cell for every row and column.
  void setPlacesVector(PlaceLists places);
  /// Throws for a cell beyond the board.
  const rt::Ref<Place>& placeAt(Cell cell) const;
  /// True from the start of a swap until the board is quiet again.
  bool isChange() const { return _isChange; }

private:
  void prepareGrid();
  void checkMatches();
  void watch(Gem& gem);
  void addGemsListeners();
  void removeGemsListeners();

  void checkGemHorizontal(int row, PlaceLists& runs) const;
  void checkGemVertical(int col, PlaceLists& runs) const;
  PlaceLists findRuns() const;

  void onGemMoved(Gem& gem);
  void changeGems(Place& first, Place& second);
  void exchangeGems(Place& first, Place& second, std::function<void()> whenDone);
  void changeComplete(Place& first, Place& second);
  void goBackComplete() { unlock(); }

  void destroyMatchGems(PlaceLists lists);
  int getFreePlaces(int col, int fromRow) const;
  void dropGems(int col);
  void generateNewGems(int col, int count);
  void checkAllGrid();
  void unlock();

  bool _isChange = false;
  PlaceLists _placesVector;
};

} // namespace game
