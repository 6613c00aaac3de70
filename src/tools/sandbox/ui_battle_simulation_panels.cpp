/*
 * Builds the battle sandbox's screens and wires taps and sliders to the simulation. Button
 * handlers call the navigation, which hides the four editing panels, hands the target panel its
 * data and then shows it; showing a panel connects its handlers and hiding it drops them. Edits go
 * straight into the counts, stats and time scale held by the BattleSimulationSystem, and the
 * settings panel's close button has them saved. The main panel works differently: it reads the
 * controller and the unit repositories afresh on each update and derives its texts from them.
 * BuildBattleSimulationInterface has to run before the navigation can show anything, because that
 * is where it receives its panels.
 */
#include "tools/sandbox/ui_battle_simulation_panels.h"

#include "battle/units/base_unit.h"
#include "battle/units/unit_health_points.h"
#include "battle/units/unit_repository.h"
#include "battle/units/unit_repository_factory.h"
#include "defs/units/unit_data.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "tools/sandbox/battle_simulation_config.h"
#include "tools/sandbox/battle_simulation_controller.h"
#include "tools/sandbox/ui_battle_simulation_elements.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"
#include "ui/kit/ui_button_click.h"
#include "ui/popups/popup_frame.h"

#include <fmt/core.h>

namespace quorvane {
namespace {

// The rows go at the end of the frame; they stop showing and taking taps at once.
void DestroyChildren(Node& container) {
    container.ForEachChild([](Node& child) {
        // Rows hidden earlier in the same frame still hang in the container until the frame ends,
        // so a second hide can meet them again and passes over them.
        if (!child.IsDestroyPending()) {
            child.SetActive(false);
            child.Destroy();
        }
    });
}

// Counts afresh on each call. A unit whose health points are dead is left out even while the
// repository still lists it, and an empty repository gives 0.
int LivingUnits(UnitRepositoryFactory& repositories, UnitType side) {
    int living = 0;
    for (const BaseUnit* unit : repositories.GetRepository(side)->Units())
        if (!unit->HealthPoints().IsDead())
            ++living;
    return living;
}

}  // namespace

// Navigation.

void UIBattleSimulationSceneNavigation::SetPanels(UIBattleSimulationMainPanel& mainPanel,
                                                  UIBattleSimulationSettingsPanel& settingsPanel,
                                                  UIBattleSimulationUnitAmountPanel& unitAmountPanel,
                                                  UIBattleSimulationUnitSelectPanel& unitSelectPanel,
                                                  UIBattleSimulationUnitStatsPanel& unitStatsPanel) {
    // Only addresses are kept, so the panels must live as long as the navigation is used. Before
    // this call every pointer is null.
    _uiBattleSimulationMainPanel = &mainPanel;
    _uiBattleSimulationSettingsPanel = &settingsPanel;
    _uiBattleSimulationUnitAmountPanel = &unitAmountPanel;
    _uiBattleSimulationUnitSelectPanel = &unitSelectPanel;
    _uiBattleSimulationUnitStatsPanel = &unitStatsPanel;
}

// A null panel is skipped, which lets the navigation be called before SetPanels. Otherwise the
// panel's whole node is switched, and with it everything beneath.
void UIBattleSimulationSceneNavigation::Show(Component* panel, bool shown) {
    if (panel != nullptr)
        panel->GetNode().SetActive(shown);
}

// The main panel is left out on purpose: it carries the settings, play and stop buttons and has to
// stay visible.
void UIBattleSimulationSceneNavigation::CloseAllPanels() {
    Show(_uiBattleSimulationSettingsPanel, false);
    Show(_uiBattleSimulationUnitAmountPanel, false);
    Show(_uiBattleSimulationUnitSelectPanel, false);
    Show(_uiBattleSimulationUnitStatsPanel, false);
}

void UIBattleSimulationSceneNavigation::OpenSettingsPanel() {
    CloseAllPanels();
    Show(_uiBattleSimulationSettingsPanel, true);
}

// Settings is the outermost editing panel, so nothing is reopened behind it. This only hides;
// saving is done by the close button's handler before it calls here.
void UIBattleSimulationSceneNavigation::CloseSettingsPanel() {
    Show(_uiBattleSimulationSettingsPanel, false);
}

// The order matters. Hiding first drops any rows still shown for the other side, and SetupData
// must come before Show because the panel builds its rows from the map and side it holds at the
// moment it is enabled.
void UIBattleSimulationSceneNavigation::OpenAttackerUnitsPanel() {
    CloseAllPanels();
    if (_uiBattleSimulationUnitAmountPanel != nullptr)
        _uiBattleSimulationUnitAmountPanel->SetupData("Attackers", _system.AttackerUnitsAmount(),
                                                      UnitType::ENEMY);
    Show(_uiBattleSimulationUnitAmountPanel, true);
}

// The same steps as for the attackers, with the defenders' map. The map passed here decides whose
// counts the rows edit; the side only decides which unit's title they show.
void UIBattleSimulationSceneNavigation::OpenDefenderUnitsPanel() {
    CloseAllPanels();
    if (_uiBattleSimulationUnitAmountPanel != nullptr)
        _uiBattleSimulationUnitAmountPanel->SetupData("Defenders", _system.DefenderUnitsAmount(),
                                                      UnitType::PLAYER);
    Show(_uiBattleSimulationUnitAmountPanel, true);
}

// Returns one level up to the settings panel. No save happens here, as the counts already sit in
// the system's map and are saved when settings closes.
void UIBattleSimulationSceneNavigation::CloseUnitAmountPanel() {
    Show(_uiBattleSimulationUnitAmountPanel, false);
    Show(_uiBattleSimulationSettingsPanel, true);
}

void UIBattleSimulationSceneNavigation::OpenUnitSelectPanel() {
    CloseAllPanels();
    Show(_uiBattleSimulationUnitSelectPanel, true);
}

void UIBattleSimulationSceneNavigation::CloseUnitSelectPanel() {
    Show(_uiBattleSimulationUnitSelectPanel, false);
    Show(_uiBattleSimulationSettingsPanel, true);
}

// Setup runs while the stats panel is hidden and its handlers are disconnected, so filling the
// sliders for a new entry cannot write into the entry edited before. Null stats are accepted, and
// the entry itself is not used.
void UIBattleSimulationSceneNavigation::OpenUnitStatsPanel(std::string title,
                                                           UnitBattleSimulationStats* stats,
                                                           const UnitBattleSimulationData*) {
    CloseAllPanels();
    if (_uiBattleSimulationUnitStatsPanel != nullptr)
        _uiBattleSimulationUnitStatsPanel->Setup(std::move(title), stats);
    Show(_uiBattleSimulationUnitStatsPanel, true);
}

// Goes back to the entry list rather than to settings, so another entry can be picked. The list is
// built anew when it is shown.
void UIBattleSimulationSceneNavigation::CloseUnitStatsPanel() {
    Show(_uiBattleSimulationUnitStatsPanel, false);
    Show(_uiBattleSimulationUnitSelectPanel, true);
}

// Main panel.

UIBattleSimulationMainPanel::UIBattleSimulationMainPanel(
    UIButtonClick& settingsButtonClick, UIButtonClick& playButtonClick, UIButtonClick& stopButtonClick,
    UIBattleSimulationHpTracker& hpTracker, Text& standingText, Node& resultBanner, Text& resultText,
    UIBattleSimulationSceneNavigation& navigation, BattleSimulationController& controller,
    UnitRepositoryFactory& repositories)
    : _settingsButtonClick(settingsButtonClick),
      _playButtonClick(playButtonClick),
      _stopButtonClick(stopButtonClick),
      _hpTracker(hpTracker),
      _standingText(standingText),
      _resultBanner(resultBanner),
      _resultText(resultText),
      _navigation(navigation),
      _controller(controller),
      _repositories(repositories) {}

void UIBattleSimulationMainPanel::OnEnabled() {
    _connections += _settingsButtonClick.OnClick().Connect([this] {
        // The button is hidden during a fight; this check also keeps the counts and stats from
        // being opened for editing should a click still arrive.
        if (!_controller.IsSimulationRunning())
            _navigation.OpenSettingsPanel();
    });
    _connections += _playButtonClick.OnClick().Connect([this] { Play(); });
    _connections += _stopButtonClick.OnClick().Connect([this] { Stop(); });
    // The simulation's state may differ from when the panel was last shown, so buttons and texts
    // are brought in line at once.
    RefreshButtons();
}

void UIBattleSimulationMainPanel::OnDisabled() {
    _connections.Clear();
}

// A second call during a fight does nothing. The simulation must be started before RefreshButtons,
// which asks the controller whether it is running and would otherwise leave Play showing instead
// of Stop.
void UIBattleSimulationMainPanel::Play() {
    if (_controller.IsSimulationRunning())
        return;
    _controller.StartSimulation();
    _hpTracker.StartTracking();
    _navigation.CloseAllPanels();
    RefreshButtons();
}

// Does nothing when no fight runs. Once the controller reports that it has stopped, RefreshButtons
// brings back Settings and Play, and the empty result hides the banner. The editing panels stay
// closed.
void UIBattleSimulationMainPanel::Stop() {
    if (!_controller.IsSimulationRunning())
        return;
    _controller.StopSimulation();
    _hpTracker.StopTracking();
    RefreshButtons();
}

// Takes all button states from the controller instead of keeping a flag here, so Stop is never set
// visible together with the other two. It must be called after each start or stop, since Update
// does not touch the buttons.
void UIBattleSimulationMainPanel::RefreshButtons() {
    const bool running = _controller.IsSimulationRunning();
    _settingsButtonClick.GetNode().SetActive(!running);
    _playButtonClick.GetNode().SetActive(!running);
    _stopButtonClick.GetNode().SetActive(running);
    // Refreshes the texts right away instead of waiting for the next frame; the elapsed time is
    // not used, so 0 will do.
    Update(0);
}

std::string UIBattleSimulationMainPanel::Standing() const {
    if (!_controller.IsSimulationRunning())
        return "Set up both sides in Settings, then play";
    return fmt::format("Defenders {} vs Attackers {}", LivingUnits(_repositories, UnitType::PLAYER),
                       LivingUnits(_repositories, UnitType::ENEMY));
}

// Judges by living units alone. With 3 defenders and 0 attackers left it gives "Defenders win";
// with 3 and 2 it gives an empty string. A side whose repository is empty counts as beaten from
// the start.
std::string UIBattleSimulationMainPanel::Result() const {
    if (!_controller.IsSimulationRunning())
        return {};
    const int defenders = LivingUnits(_repositories, UnitType::PLAYER);
    const int attackers = LivingUnits(_repositories, UnitType::ENEMY);
    if (defenders > 0 && attackers > 0)
        return {};
    // This case must be ruled out before the last line, which looks only at the attackers and
    // would name the defenders as winners when both counts are 0.
    if (defenders == 0 && attackers == 0)
        return "No side stands";
    return attackers == 0 ? "Defenders win" : "Attackers win";
}

// Compares before setting, so the text widgets are touched only when the wording changes. An empty
// result hides the banner and also clears its text, leaving no old winner behind for the next
// fight.
void UIBattleSimulationMainPanel::Update(float) {
    std::string standing = Standing();
    if (standing != _standingText.GetText())
        _standingText.SetText(std::move(standing));
    std::string result = Result();
    _resultBanner.SetActive(!result.empty());
    if (result != _resultText.GetText())
        _resultText.SetText(std::move(result));
}

// Settings panel.

UIBattleSimulationSettingsPanel::UIBattleSimulationSettingsPanel(
    UISliderElement& combatSpeedSlider, UIButtonClick& attackerUnitsButtonClick,
    UIButtonClick& defenderUnitsButtonClick, UIButtonClick& unitStatsButtonClick,
    UIButtonClick& closeButtonClick, BattleSimulationSystem& system,
    UIBattleSimulationSceneNavigation& navigation)
    : _combatSpeedSlider(combatSpeedSlider),
      _attackerUnitsButtonClick(attackerUnitsButtonClick),
      _defenderUnitsButtonClick(defenderUnitsButtonClick),
      _unitStatsButtonClick(unitStatsButtonClick),
      _closeButtonClick(closeButtonClick),
      _system(system),
      _navigation(navigation) {}

// The slider takes the time scale once, at creation, and not each time the panel is shown.
// Settings loaded after that would not move it.
void UIBattleSimulationSettingsPanel::OnCreated() {
    _combatSpeedSlider.SetupInitialValue("Combat Speed", _system.TimeScale(), 1, 10, 0.1f);
}

void UIBattleSimulationSettingsPanel::OnEnabled() {
    // The speed is applied while the slider moves, but is saved only through the close button.
    _connections +=
        _combatSpeedSlider.OnValueChanged.Connect([this](float value) { _system.SetTimeScale(value); });
    _connections +=
        _attackerUnitsButtonClick.OnClick().Connect([this] { _navigation.OpenAttackerUnitsPanel(); });
    _connections +=
        _defenderUnitsButtonClick.OnClick().Connect([this] { _navigation.OpenDefenderUnitsPanel(); });
    _connections += _unitStatsButtonClick.OnClick().Connect([this] { _navigation.OpenUnitSelectPanel(); });
    _connections += _closeButtonClick.OnClick().Connect([this] {
        // One save covers the whole editing session: the count and stats panels write into the
        // system's own maps and return here when closed.
        _system.SaveAllData();
        _navigation.CloseSettingsPanel();
    });
}

void UIBattleSimulationSettingsPanel::OnDisabled() {
    _connections.Clear();
}

// Unit amount panel.

UIBattleSimulationUnitAmountPanel::UIBattleSimulationUnitAmountPanel(
    Text& title, UIButtonClick& closeButtonClick, Template unitAmountTemplate, Node& unitAmountContainer,
    UIBattleSimulationSceneNavigation& navigation)
    : _title(title),
      _closeButtonClick(closeButtonClick),
      _unitAmountTemplate(std::move(unitAmountTemplate)),
      _unitAmountContainer(unitAmountContainer),
      _navigation(navigation) {}

// Keeps the map's address, not a copy, so edits land in the caller's map, which must outlive its
// use here. Rows are built in OnEnabled; calling this while the panel is shown would change the
// title but not the rows.
void UIBattleSimulationUnitAmountPanel::SetupData(std::string title,
                                                  BattleSimulationSystem::CountMap& unitAmountByData,
                                                  UnitType side) {
    _title.SetText(std::move(title));
    _unitAmountByData = &unitAmountByData;
    _side = side;
}

void UIBattleSimulationUnitAmountPanel::OnEnabled() {
    _connections += _closeButtonClick.OnClick().Connect([this] { _navigation.CloseUnitAmountPanel(); });
    _uiUnitAmountElements.clear();
    // Enabled before any SetupData, the panel has no map and shows no rows, though its close
    // button already works.
    if (_unitAmountByData == nullptr)
        return;
    int index = 0;
    for (const auto& [entry, amount] : *_unitAmountByData) {
        // An entry may lack a unit for this side; its row is then given an empty unit title
        // instead of being dropped.
        const UnitData* sideUnit = _side == UnitType::PLAYER ? entry->Defender() : entry->Attacker();
        UIUnitAmountElement& element =
            _unitAmountTemplate(_unitAmountContainer, index++, sideUnit != nullptr ? sideUnit->Title() : "");
        // The row gets the attacker as its unit for both sides. That works for defenders too,
        // because OnUnitAmountChanged accepts either of an entry's units and writes to whichever
        // map was set up.
        element.Construct(entry->Title(), entry->Attacker(), amount);
        _connections += element.OnUnitAmountChanged.Connect(
            [this](const UnitData* unit, int count) { OnUnitAmountChanged(unit, count); });
        // These pointers are borrowed, as the rows belong to the container's nodes. They must be
        // forgotten when the rows are destroyed, which OnDisabled does.
        _uiUnitAmountElements.push_back(&element);
    }
}

// Finds the entry by its attacker or its defender and stops at the first match. For example, a
// defenders' row reporting its entry's attacker with 4 sets that entry's count in the defenders'
// map to 4. A unit found in no entry changes nothing.
void UIBattleSimulationUnitAmountPanel::OnUnitAmountChanged(const UnitData* unit, int amount) {
    if (_unitAmountByData == nullptr)
        return;
    for (auto it = _unitAmountByData->begin(); it != _unitAmountByData->end(); ++it)
        if (it->first->Attacker() == unit || it->first->Defender() == unit) {
            // Only the value is overwritten, so the map's keys and order stay as they were when
            // the rows were built.
            it.value() = amount;
            return;
        }
}

// The row connections are dropped first, then the rows are destroyed, then the pointers to them
// are forgotten. The map and side are kept, so showing the panel again without SetupData lists the
// same side with its current counts.
void UIBattleSimulationUnitAmountPanel::OnDisabled() {
    _connections.Clear();
    DestroyChildren(_unitAmountContainer);
    _uiUnitAmountElements.clear();
}

// Unit select panel.

UIBattleSimulationUnitSelectPanel::UIBattleSimulationUnitSelectPanel(
    UIButtonClick& closeButtonClick, Template unitSelectTemplate, Node& unitSelectContainer,
    BattleSimulationSystem& system, UIBattleSimulationSceneNavigation& navigation)
    : _closeButtonClick(closeButtonClick),
      _unitSelectTemplate(std::move(unitSelectTemplate)),
      _unitSelectContainer(unitSelectContainer),
      _system(system),
      _navigation(navigation) {}

// Builds one row per entry of the stats map, in the map's order, each time the panel is shown,
// including on the way back from the stats panel.
void UIBattleSimulationUnitSelectPanel::OnEnabled() {
    _connections += _closeButtonClick.OnClick().Connect([this] { _navigation.CloseUnitSelectPanel(); });
    _unitSelectElements.clear();
    int index = 0;
    for (const auto& [entry, stats] : _system.UnitStats()) {
        UIUnitSelectElement& element = _unitSelectTemplate(_unitSelectContainer, index++);
        element.Construct(entry);
        _connections += element.OnUnitSelectClicked.Connect(
            [this](const UnitBattleSimulationData* selected) { OnUnitSelectClicked(selected); });
        _unitSelectElements.push_back(&element);
    }
}

// Looks the entry up again to get stats that can be written to. An entry missing from the map
// passes null, and the stats panel then shows default values and stores no edits.
void UIBattleSimulationUnitSelectPanel::OnUnitSelectClicked(const UnitBattleSimulationData* entry) {
    if (entry == nullptr)
        return;
    auto found = _system.UnitStats().find(entry);
    // This address points into the system's map and is held by the stats panel, so entries should
    // not be added or removed while that panel is in use.
    UnitBattleSimulationStats* stats = found != _system.UnitStats().end() ? &found.value() : nullptr;
    // Opening the stats panel hides this one and destroys its rows, the clicked one included.
    // Their destruction waits for the end of the frame, so the click can still finish.
    _navigation.OpenUnitStatsPanel(entry->Title(), stats, entry);
}

void UIBattleSimulationUnitSelectPanel::OnDisabled() {
    _connections.Clear();
    DestroyChildren(_unitSelectContainer);
    _unitSelectElements.clear();
}

// Unit stats panel.

UIBattleSimulationUnitStatsPanel::UIBattleSimulationUnitStatsPanel(
    Text& titleText, UIButtonClick& closeButtonClick, Sliders sliders,
    UIBattleSimulationSceneNavigation& navigation)
    : _titleText(titleText),
      _closeButtonClick(closeButtonClick),
      _attackDamageSlider(sliders.attackDamage),
      _attackSpeedSlider(sliders.attackSpeed),
      _healthSlider(sliders.health),
      _attackRangeSlider(sliders.attackRange),
      _moveSpeedSlider(sliders.moveSpeed),
      _attackRadiusSlider(sliders.attackRadius),
      _navigation(navigation) {}

// Fills the title and sliders from the given stats and remembers where to write edits; it connects
// nothing, as OnEnabled does that. Call it before showing the panel. With null the sliders show
// the values of a default UnitBattleSimulationStats.
void UIBattleSimulationUnitStatsPanel::Setup(std::string title, UnitBattleSimulationStats* stats) {
    _unitBattleSimulationStats = stats;
    _titleText.SetText(std::move(title));
    const UnitBattleSimulationStats shown = stats != nullptr ? *stats : UnitBattleSimulationStats{};
    _attackDamageSlider.SetupInitialValue("Attack Damage", shown.AttackDamage, 1, 250, 0.1f);
    _attackSpeedSlider.SetupInitialValue("Attack Speed", shown.AttackSpeed, 0.1f, 10, 0.1f);
    _healthSlider.SetupInitialValue("Health", shown.HealthPoints, 10, 800, 0.1f);
    _attackRangeSlider.SetupInitialValue("Attack Range", shown.AttackRange, 1, 20, 0.1f);
    _moveSpeedSlider.SetupInitialValue("Move Speed", shown.MoveSpeed, 1, 10, 0.1f);
    _attackRadiusSlider.SetupInitialValue("Attack Radius", shown.AttackRadius, 1, 5, 0.1f);
}

void UIBattleSimulationUnitStatsPanel::OnEnabled() {
    _connections += _closeButtonClick.OnClick().Connect([this] { _navigation.CloseUnitStatsPanel(); });
    // Ties one slider to one field through a pointer to member, so six sliders share one handler.
    // The field is captured by value because bind's parameters are gone by the time the handler
    // runs.
    auto bind = [this](UISliderElement& slider, float UnitBattleSimulationStats::*field) {
        _connections += slider.OnValueChanged.Connect([this, field](float value) {
            // The target is read at each change, not captured, so the handlers follow the latest
            // Setup. Moving the attack range slider to 7.5 stores 7.5 in the chosen entry's
            // AttackRange; without an entry the value is dropped.
            if (_unitBattleSimulationStats != nullptr)
                _unitBattleSimulationStats->*field = value;
        });
    };
    bind(_attackDamageSlider, &UnitBattleSimulationStats::AttackDamage);
    bind(_attackSpeedSlider, &UnitBattleSimulationStats::AttackSpeed);
    bind(_healthSlider, &UnitBattleSimulationStats::HealthPoints);
    bind(_attackRangeSlider, &UnitBattleSimulationStats::AttackRange);
    bind(_moveSpeedSlider, &UnitBattleSimulationStats::MoveSpeed);
    bind(_attackRadiusSlider, &UnitBattleSimulationStats::AttackRadius);
}

void UIBattleSimulationUnitStatsPanel::OnDisabled() {
    _connections.Clear();
}

// Building.

namespace {

// Rows 150 high placed every 170 leave a gap of 20; raise the step along with the height or the
// rows will overlap.
constexpr float kRowHeight = 150;
constexpr float kRowStep = 170;

// Anchor and pivot both sit at the parent's top centre, so y is the offset of the button's top
// edge and goes negative downwards. The click component returned lives on the button's own node.
UIButtonClick& AddWideButton(Node& parent, const char* name, const Theme& theme, Ramp ramp, const char* label,
                             float y) {
    kit::ButtonParts button =
        kit::AddButton(parent, name, theme, ramp, {640, 130}, label, TextRole::MainButton);
    button.rect.SetAnchor({0.5f, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, y});
    return button.rect.GetNode().AddComponent<UIButtonClick>(button.button);
}

// Offsets run down from the top: index 0 gives -20, index 1 gives -190 and index 2 gives -360.
void PlaceRow(RectTransform& row, int index, float width) {
    row.Place({0.5f, 1}, {0, -20 - kRowStep * static_cast<float>(index)}, {width, kRowHeight});
}

}  // namespace

// Within each panel the widgets are made first and the panel component last, because its
// constructor takes references to them. Each component sits on its panel's root node, so switching
// that node hides the frame with all its contents.
BattleSimulationInterface BuildBattleSimulationInterface(Node& safe, const Theme& theme,
                                                         UIBattleSimulationSceneNavigation& navigation,
                                                         BattleSimulationSystem& system,
                                                         BattleSimulationController& controller,
                                                         UnitRepositoryFactory& repositories) {
    // The main panel: the health bars and the standing at the top, the buttons at the bottom.
    Node& main = AddRectChild(safe, "UIBattleSimulationMainPanel").Stretch().GetNode();
    // The height of 220 holds two bars of 100 with 20 between them, which is why the second bar
    // sits at -120. The block ends at -330, 20 above the standing text.
    Node& bars =
        AddRectChild(main, "UIBattleSimulationHpTracker").Place({0.5f, 1}, {0, -110}, {900, 220}).GetNode();
    UIBattleSimulationHpSlider& defenders =
        BuildHpSlider(bars, "DefenderHpSlider", theme, "Defenders", "ui/bar-fill?35a03a=2468d6&6fd63c=5ff0ff",
                      repositories);
    RectOf(defenders).Place({0.5f, 1}, {0, 0}, {900, 100});
    UIBattleSimulationHpSlider& attackers =
        BuildHpSlider(bars, "AttackerHpSlider", theme, "Attackers", "ui/bar-fill?35a03a=b82a4a&6fd63c=f0484f",
                      repositories);
    RectOf(attackers).Place({0.5f, 1}, {0, -120}, {900, 100});
    UIBattleSimulationHpTracker& tracker =
        bars.AddComponent<UIBattleSimulationHpTracker>(defenders, attackers);
    RectTransform& standing = kit::AddPill(main, "Standing", theme, "", TextRole::Label);
    standing.Place({0.5f, 1}, {0, -350}, {820, 80});
    // The label is looked up by its child name and dereferenced without a check, so the kit's pill
    // must keep a child named "Text" that has a Text component. The result banner below relies on
    // the same.
    Text& standingText = *standing.GetNode().Find("Text")->GetComponent<Text>();
    RectTransform& result = kit::AddPill(main, "BattleResult", theme, "", TextRole::Heading);
    result.Place({0.5f, 0.5f}, {0, 300}, {640, 120});
    Text& resultText = *result.GetNode().Find("Text")->GetComponent<Text>();
    // Starts hidden; the main panel's Update shows it once there is a result.
    result.GetNode().SetActive(false);

    kit::ButtonParts settings = kit::AddButton(main, "SettingsButton", theme, Ramp::Blue, {300, 130},
                                               "Settings", TextRole::MainButton);
    // With a width of 300, Settings spans -340 to -40 and Play spans 40 to 340. Stop, centred at
    // 0, covers -150 to 150 and so overlaps both, which works because RefreshButtons never shows
    // it beside them.
    settings.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({-190, 60});
    kit::ButtonParts play =
        kit::AddButton(main, "PlayButton", theme, Ramp::Green, {300, 130}, "Play", TextRole::MainButton);
    play.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({190, 60});
    kit::ButtonParts stop =
        kit::AddButton(main, "StopButton", theme, Ramp::Red, {300, 130}, "Stop", TextRole::MainButton);
    stop.rect.SetAnchor({0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 60});
    // C++ does not fix the order in which these arguments are evaluated. Each click component goes
    // on a different node, so the order makes no difference.
    UIBattleSimulationMainPanel& mainPanel = main.AddComponent<UIBattleSimulationMainPanel>(
        settings.rect.GetNode().AddComponent<UIButtonClick>(settings.button),
        play.rect.GetNode().AddComponent<UIButtonClick>(play.button),
        stop.rect.GetNode().AddComponent<UIButtonClick>(stop.button), tracker, standingText, result.GetNode(),
        resultText, navigation, controller, repositories);

    // The settings panel.
    PopupFrameParts settingsFrame =
        AddPopupFrame(safe, "UIBattleSimulationSettingsPanel", theme, {900, 1000}, "Settings");
    Node& settingsBody = settingsFrame.body.GetNode();
    UISliderElement& speed = BuildSliderElement(settingsBody, "CombatSpeedSlider", theme);
    RectOf(speed).Place({0.5f, 1}, {0, -20}, {760, 190});
    // The buttons are 130 high and 160 apart, leaving gaps of 30. The slider above them ends at
    // -210.
    UIButtonClick& attackerButton =
        AddWideButton(settingsBody, "AttackerUnitsButton", theme, Ramp::Red, "Attackers", -260);
    UIButtonClick& defenderButton =
        AddWideButton(settingsBody, "DefenderUnitsButton", theme, Ramp::Blue, "Defenders", -420);
    UIButtonClick& statsButton =
        AddWideButton(settingsBody, "UnitStatsButton", theme, Ramp::Gold, "Unit Stats", -580);
    UIBattleSimulationSettingsPanel& settingsPanel =
        settingsFrame.root.AddComponent<UIBattleSimulationSettingsPanel>(
            speed, attackerButton, defenderButton, statsButton, settingsFrame.close, system, navigation);

    // The unit amount panel, its rows made when it is shown.
    PopupFrameParts amountFrame =
        AddPopupFrame(safe, "UIBattleSimulationUnitAmountPanel", theme, {960, 1300}, "");
    Node& amountContainer =
        AddRectChild(amountFrame.body.GetNode(), "UnitAmountContainer").Stretch().GetNode();
    // The row templates are stored in the panels and run at each showing, long after this function
    // returns. They hold the address of the caller's theme, which therefore has to outlive the
    // panels.
    const Theme* themePointer = &theme;
    UIBattleSimulationUnitAmountPanel& amountPanel =
        amountFrame.root.AddComponent<UIBattleSimulationUnitAmountPanel>(
            amountFrame.title, amountFrame.close,
            [themePointer](Node& container, int index, const std::string& side) -> UIUnitAmountElement& {
                UIUnitAmountElement& element = BuildUnitAmountElement(
                    container, fmt::format("UnitAmount{}", index), *themePointer, side);
                PlaceRow(RectOf(element), index, 860);
                return element;
            },
            amountContainer, navigation);

    // The unit select panel, its rows made when it is shown.
    PopupFrameParts selectFrame =
        AddPopupFrame(safe, "UIBattleSimulationUnitSelectPanel", theme, {900, 1200}, "Unit Stats");
    Node& selectContainer =
        AddRectChild(selectFrame.body.GetNode(), "UnitSelectContainer").Stretch().GetNode();
    UIBattleSimulationUnitSelectPanel& selectPanel =
        selectFrame.root.AddComponent<UIBattleSimulationUnitSelectPanel>(
            selectFrame.close,
            [themePointer](Node& container, int index) -> UIUnitSelectElement& {
                UIUnitSelectElement& element =
                    BuildUnitSelectElement(container, fmt::format("UnitSelect{}", index), *themePointer);
                PlaceRow(RectOf(element), index, 760);
                return element;
            },
            selectContainer, system, navigation);

    // The unit stats panel.
    PopupFrameParts statsFrame =
        AddPopupFrame(safe, "UIBattleSimulationUnitStatsPanel", theme, {960, 1440}, "");
    Node& statsBody = statsFrame.body.GetNode();
    // Sliders 190 high are placed every 205, leaving gaps of 15: index 0 sits at -10, index 1 at
    // -215 and index 5 at -1035.
    auto addSlider = [&](const char* name, int index) -> UISliderElement& {
        UISliderElement& slider = BuildSliderElement(statsBody, name, theme);
        RectOf(slider).Place({0.5f, 1}, {0, -10 - 205 * static_cast<float>(index)}, {800, 190});
        return slider;
    };
    // Filled by position, so the order must match the fields of Sliders. All six have the same
    // type, and swapping two would still compile while tying each slider to the other's stat.
    UIBattleSimulationUnitStatsPanel::Sliders sliders{
        addSlider("AttackDamageSlider", 0), addSlider("AttackSpeedSlider", 1),
        addSlider("HealthSlider", 2),       addSlider("AttackRangeSlider", 3),
        addSlider("MoveSpeedSlider", 4),    addSlider("AttackRadiusSlider", 5)};
    UIBattleSimulationUnitStatsPanel& statsPanel =
        statsFrame.root.AddComponent<UIBattleSimulationUnitStatsPanel>(statsFrame.title, statsFrame.close,
                                                                       sliders, navigation);

    // SetPanels has to come first: while the navigation's pointers are null, CloseAllPanels would
    // hide nothing and the editing panels would start out open.
    navigation.SetPanels(mainPanel, settingsPanel, amountPanel, selectPanel, statsPanel);
    navigation.CloseAllPanels();
    // The result holds references to components on nodes under the given parent, so it is usable
    // only as long as those nodes exist.
    return {mainPanel, settingsPanel, amountPanel, selectPanel, statsPanel, tracker};
}

}  // namespace quorvane
