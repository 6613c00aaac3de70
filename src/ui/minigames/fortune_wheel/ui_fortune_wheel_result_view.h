#pragma once
// The fortune wheel's winners, listed once the spin has shown them: one row each, in the order they were
// drawn, each growing in a little after the one before with a sound, and the prompt to continue last.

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

    void OnEnabled() override;
    void OnDisabled() override;

  private:
    Parts _parts;
    float _appearDelay = 0;
    TweenHandle _appear;
};

class UIFortuneWheelResultView : public Component {
  public:
    static constexpr float ELEMENT_APPEAR_DELAY = 0.35f;

    using RowFactory = std::function<UIFortuneWheelResultElement&(Node& container)>;

    UIFortuneWheelResultView(Node& selectedContainer, RowFactory rowPrefab, Node& tapToContinue)
        : _selectedContainer(selectedContainer),
          _rowPrefab(std::move(rowPrefab)),
          _tapToContinue(tapToContinue) {}

    void Construct(const std::vector<FortuneWheelItem>& selectedItems);
    std::size_t RowCount() const { return _rows.size(); }

    void OnDisabled() override;

  private:
    Node& _selectedContainer;
    RowFactory _rowPrefab;
    Node& _tapToContinue;
    std::vector<UIFortuneWheelResultElement*> _rows;
    TweenHandle _prompt;
};

}  // namespace quorvane
