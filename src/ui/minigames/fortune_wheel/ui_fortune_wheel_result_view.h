#pragma once
// The fortune wheel's winners, listed once the spin has shown them: one row each, in the order they were
// drawn, each growing in a little after the one before with a sound, and the prompt to continue last. A row
// is as tall as its description's lines ask; when the rows would overrun the list, the descriptions share
// what the titles leave and shrink to fit.

#include "core/sound/sound_data.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"

#include <functional>
#include <vector>

namespace quorvane {

class Image;
class Node;
class Text;
struct FortuneWheelItem;

class UIFortuneWheelResultElement : public Component {
  public:
    static constexpr float APPEAR_DURATION = 0.5f;
    // The title and the margins, and each description line below them as it wraps in the row's width.
    static constexpr float BASE_HEIGHT = 76, LINE_HEIGHT = 40, DESCRIPTION_WIDTH = 700,
                           DESCRIPTION_PADDING = 10;
    static constexpr float ICON_WELL_SIZE = 96, ICON_WELL_MARGIN = 10;

    struct Parts {
        Node& container;
        Image& icon;
        Text& title;
        Text& description;
        SoundData appearSound{{"coin"}, 0.8f};
    };

    explicit UIFortuneWheelResultElement(Parts parts) : _parts(std::move(parts)) {}

    void SetItem(const FortuneWheelItem& item);
    void SetAppearDelay(float seconds) { _appearDelay = seconds; }
    // The height its description needs, wrapped.
    float DescriptionHeight() const { return _descriptionHeight; }
    void SetHeight(float height);

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Parts _parts;
    float _appearDelay = 0;
    float _descriptionHeight = LINE_HEIGHT;
    TweenHandle _appear;
};

class UIFortuneWheelResultView : public Component {
  public:
    static constexpr float ELEMENT_APPEAR_DELAY = 0.35f;

    using RowFactory = std::function<UIFortuneWheelResultElement&(Node& container)>;

    UIFortuneWheelResultView(Node& selectedContainer, RowFactory resultPrefab, Node& tapToContinue)
        : _selectedContainer(selectedContainer),
          _uiFortuneWheelResultPrefab(std::move(resultPrefab)),
          _tapToContinue(tapToContinue) {}

    void Construct(const std::vector<FortuneWheelItem>& selectedItems);
    std::size_t RowCount() const { return _rows.size(); }

    void OnDisabled() override;

  private:
    void FitRows();

    Node& _selectedContainer;
    RowFactory _uiFortuneWheelResultPrefab;
    Node& _tapToContinue;
    std::vector<UIFortuneWheelResultElement*> _rows;
    TweenHandle _prompt;
};

}  // namespace quorvane
