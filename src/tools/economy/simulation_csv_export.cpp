/*
 * Turns the snapshots recorded by a finished simulation into three CSV reports: item flow per day,
 * cumulative progress at milestone days, and the state after each stage. Each exporter listens for
 * the end of the simulation, picks one snapshot per column, builds rows of ready-made text cells
 * and writes one time-stamped file. The progress and stage reports share the column and row
 * helpers and the hero and card rows, while the economy report joins its own rows because it ends
 * in a total. Columns hold bare pointers into the simulation's records, so those must stay
 * unchanged while a report is built.
 */
#include "tools/economy/simulation_csv_export.h"

#include "core/time/time_service.h"
#include "defs/cards/unit_card_item_data.h"
#include "defs/items/inventory_item_data.h"
#include "defs/items/rarity.h"
#include "engine/base/log.h"
#include "meta/cards/hero_item.h"
#include "meta/cards/hero_system.h"
#include "meta/cards/unit_card_item.h"
#include "meta/cards/unit_card_progression_resolver.h"
#include "meta/cards/unit_card_system.h"
#include "meta/talents/talent_collection_config.h"
#include "tools/economy/game_simulation_system.h"
#include "tools/economy/simulation_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace quorvane {

namespace SimulationExportNaming {

// The label becomes part of a file name. Any variant without its own case is labelled like the
// control group, so a new variant needs a case here to be told apart in the output folder.
std::string BuildLabel(CardPackVariant variant) {
    switch (variant) {
        case CardPackVariant::CohortA:
            return "cohort_a";
        case CardPackVariant::CohortB:
            return "cohort_b";
        default:
            return "control";
    }
}

// Gives the name without an extension: "EconomySimulation" for cohort A becomes
// "EconomySimulation_cohort_a". The exporters append TimeStamp, which brings the ".csv".
std::string BuildFileName(const std::string& prefix, CardPackVariant variant) {
    return prefix + "_" + BuildLabel(variant);
}

}  // namespace SimulationExportNaming

namespace SimulationCsv {

// A field with a comma, quote or line feed is wrapped in quotes and its inner quotes are doubled,
// so a "b" becomes "a ""b""". Other fields come back unchanged.
std::string EscapeCsvField(const std::string& field) {
    if (field.find_first_of(",\"\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Rounds before formatting so that halves go away from zero: 2.5 with no decimals gives "3", where
// formatting the raw value would round the tie to the even "2".
std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    // Negative zero also compares equal to 0. For example, -0.04 with one decimal rounds to -0.0,
    // and the assignment drops its sign so the cell reads "0.0".
    if (rounded == 0)
        rounded = 0;  // no "-0"
    return fmt::format("{:.{}f}", rounded, decimals);
}

// Gives whole percents, so 30 of 160 is 18.75 and prints "19%". A zero total prints "0%" instead
// of dividing by zero, which covers days on which nothing was earned or spent. Because each share
// is rounded alone, the shares of one column need not add up to 100.
std::string FormatPercentage(float value, float total) {
    if (total == 0)
        return "0%";
    const float percent = value / total * 100.0f;
    return FormatFixed(percent, 0) + "%";
}

// Ends in the extension, so it has to be the last part of a file name. The zero-padded fields run
// from year to second, which makes files with the same prefix sort by time.
std::string TimeStamp(DateTime localNow) {
    return fmt::format("_{:04}{:02}{:02}_{:02}{:02}{:02}.csv", localNow.Year(), localNow.Month(),
                       localNow.Day(), localNow.Hour(), localNow.Minute(), localNow.Second());
}

// Creates missing folders, replaces a file of the same name and returns the full path. Binary mode
// keeps the line feeds as they are on every platform. A failure leaves as an exception rather than
// as an empty path, which the exporters use for a skipped export.
std::string WriteFile(const std::string& folder, const std::string& fileName, const std::string& text) {
    std::filesystem::create_directories(folder);
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered text and sets the stream's fail state if that goes wrong. The
    // check has to come after it, or a write that fails only on the final flush would pass as a
    // success.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace SimulationCsv

namespace {

using SimulationCsv::EscapeCsvField;
using SimulationCsv::FormatFixed;
using SimulationCsv::FormatPercentage;

// Takes the service's time shift back out of its current time, so the shift does not move the
// stamp in the file names. It is the default clock of all three exporters.
DateTime DeviceLocalNow() {
    return TimeService::Now() - TimeService::TimeShift();
}

// Reads one source or sink amount, with 0 for a missing item entry or an unknown name. Callers can
// therefore subtract two snapshots without checking whether the name existed in both.
int SourceAmount(const InventoryItemSnapshot* item, const std::string& key, bool sources) {
    if (item == nullptr)
        return 0;
    const auto& map = sources ? item->SourceByType : item->SinkByType;
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

// Accepts null on both sides, so callers can pass a column without a snapshot or an item that is
// not configured and get null back.
const InventoryItemSnapshot* GetItemSnapshot(const SimulationSnapshot* snapshot,
                                             const InventoryItemData* item) {
    return snapshot != nullptr && item != nullptr ? snapshot->FindItem(item->Guid()) : nullptr;
}

// Drops references that resolve to nothing and keeps the configured order, which becomes the row
// order of the reports. An item listed twice is kept twice.
std::vector<const InventoryItemData*> Items(const std::vector<Ref<InventoryItemData>>& refs) {
    std::vector<const InventoryItemData*> items;
    for (const auto& ref : refs)
        if (ref.Get() != nullptr)
            items.push_back(ref.Get());
    return items;
}

// One report row while the text is built: a label and one cell per column, empty where none was set.
struct CsvRow {
    std::string Label;
    std::vector<std::string> Values;
    // The last cell of the economy report; the other reports have no total column.
    std::string TotalValue = {};
};

// A column of a report and the snapshot it reads; none when it has none.
struct Column {
    std::string header;
    const SimulationSnapshot* snapshot = nullptr;
};

// Writes a cell for each column even when a row holds fewer values, so the lines keep the same
// number of fields. Only labels are escaped: headers and cells go out as they are and must not
// contain commas, quotes or line breaks. TotalValue is not written here.
std::string JoinRows(const std::vector<Column>& columns, const std::vector<CsvRow>& rows) {
    std::string text = "Label";
    for (const Column& column : columns)
        text += "," + column.header;
    text += "\n";
    for (const CsvRow& row : rows) {
        text += EscapeCsvField(row.Label);
        for (std::size_t index = 0; index < columns.size(); ++index)
            text += "," + (index < row.Values.size() ? row.Values[index] : std::string());
        text += "\n";
    }
    return text;
}

// A row whose cells a function computes per column; `zero` writes what an empty snapshot gives, else the
// cell of a column without a snapshot stays empty.
template <class Cell>
CsvRow MakeRow(std::string label, const std::vector<Column>& columns, bool zero, Cell cell) {
    // Stands in for a missing snapshot when zero is set, so the cell function always gets a real
    // object and finds no items in it.
    static const SimulationSnapshot empty;
    CsvRow row{std::move(label), std::vector<std::string>(columns.size())};
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const SimulationSnapshot* snapshot = columns[index].snapshot;
        if (snapshot == nullptr && !zero)
            continue;
        // The cells are computed here, before MakeRow returns, and the function is not stored.
        // That is why callers can pass lambdas that capture loop variables and locals by
        // reference. The column index is passed along for cells that depend on the column as well
        // as on its snapshot.
        row.Values[index] = cell(snapshot != nullptr ? *snapshot : empty, index);
    }
    return row;
}

// The set has already removed duplicates and sorted the names, so the same names give the same row
// order in each run.
std::vector<std::string> SortedKeys(std::set<std::string> keys) {
    return {keys.begin(), keys.end()};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The economy report.

SimulationCsvExportSystem::SimulationCsvExportSystem(GameSimulationSystem& gameSimulationSystem,
                                                     const SimulationConfig& simulationConfig)
    : _gameSimulationSystem(gameSimulationSystem),
      _simulationConfig(simulationConfig),
      _clock(&DeviceLocalNow) {}

// Without this call nothing is exported when a simulation ends, though Export can still be called
// directly. The handler holds a bare this, so the exporter must still exist whenever the signal
// fires.
void SimulationCsvExportSystem::Initialize() {
    _gameSimulationSystem.OnSimulationFinished.Connect([this] { OnSimulationFinished(); }).Release();
}

void SimulationCsvExportSystem::OnSimulationFinished() {
    if (_simulationConfig.CsvExportConfig().AutoExportAfterSimulation())
        Export(_simulationConfig.CsvExportConfig());
}

// Later records of a day overwrite earlier ones, so each day ends up with the last snapshot
// recorded for it. The map also sorts the days, which the column builders rely on. Its pointers go
// into the given vector and become invalid if that vector is changed or destroyed.
std::map<int, const SimulationSnapshot*> SimulationCsvExportSystem::GetSnapshotsByDay(
    const std::vector<SimulationSnapshot>& records) {
    std::map<int, const SimulationSnapshot*> byDay;
    for (const SimulationSnapshot& snapshot : records)
        byDay[snapshot.Day] = &snapshot;
    return byDay;
}

namespace {

// Days are stored from 0 and shown from 1, so day index 0 is headed "Day 1". The closing Total
// column matches the TotalValue that BuildCsvContent puts at the end of each row.
void AppendHeaderRow(std::string& sb, const std::vector<int>& sortedDays) {
    sb += "Label";
    for (int day : sortedDays)
        sb += fmt::format(",Day {}", day + 1);
    sb += ",Total\n";
}

// The sorted source (or sink) names of one item over every day's snapshot, not only the day columns'.
std::vector<std::string> CollectKeys(const InventoryItemData* inventoryItem,
                                     const std::map<int, const SimulationSnapshot*>& byDay, bool isSources) {
    // Because every day is searched, a source that first appears after the last day column still
    // gets a row. Its cells and its total then read "0%".
    std::set<std::string> keys;
    for (const auto& [day, snapshot] : byDay)
        if (const InventoryItemSnapshot* entry = GetItemSnapshot(snapshot, inventoryItem))
            for (const auto& [key, amount] : isSources ? entry->SourceByType : entry->SinkByType)
                keys.insert(key);
    return SortedKeys(keys);
}

// Per item: what each day column added to its earnings and spending, and each source's and sink's share of
// that; the totals are those at the last day column.
std::vector<CsvRow> BuildRows(const std::vector<const InventoryItemData*>& inventoryItems,
                              const std::map<int, const SimulationSnapshot*>& byDay,
                              const std::vector<int>& sortedDays) {
    std::vector<CsvRow> rows;
    const SimulationSnapshot* last = sortedDays.empty() ? nullptr : byDay.at(sortedDays.back());
    for (const InventoryItemData* item : inventoryItems) {
        // TotalEarned and TotalSpend are running totals, so a column's own amount is its total
        // minus that of the column before. Totals of 100 and 160 give cells of 100 and 60. The
        // first column has no predecessor and shows its full total. If a day has no snapshot, its
        // amount falls into the next column.
        auto entry = [&](std::size_t column) { return GetItemSnapshot(byDay.at(sortedDays[column]), item); };
        auto previous = [&](std::size_t column) { return column == 0 ? nullptr : entry(column - 1); };
        auto earned = [](const InventoryItemSnapshot* e) { return e ? e->TotalEarned : 0; };
        auto spent = [](const InventoryItemSnapshot* e) { return e ? e->TotalSpend : 0; };
        const InventoryItemSnapshot* lastEntry = GetItemSnapshot(last, item);
        CsvRow earnedRow{item->Title() + " - Daily Earned", {}, std::to_string(earned(lastEntry))};
        CsvRow spentRow{item->Title() + " - Daily Spend", {}, std::to_string(spent(lastEntry))};
        for (std::size_t column = 0; column < sortedDays.size(); ++column) {
            earnedRow.Values.push_back(std::to_string(earned(entry(column)) - earned(previous(column))));
            spentRow.Values.push_back(std::to_string(spent(entry(column)) - spent(previous(column))));
        }
        rows.push_back(std::move(earnedRow));
        rows.push_back(std::move(spentRow));
        for (bool sources : {true, false}) {
            // Both lambdas capture nothing and have the same signature, so the conditional can
            // turn them into one function pointer type. Adding a capture to either would stop this
            // from compiling.
            auto total = sources ? earned : spent;
            for (const std::string& key : CollectKeys(item, byDay, sources)) {
                CsvRow row{item->Title() + (sources ? " Source - " : " Sink - ") + key,
                           {},
                           FormatPercentage(static_cast<float>(SourceAmount(lastEntry, key, sources)),
                                            static_cast<float>(total(lastEntry)))};
                // A cell is the source's share of what that column added, not of the running
                // total. If a source goes from 40 to 70 while earnings go from 100 to 160, the
                // cell is 30 of 60, "50%", while the total cell is 70 of 160, "44%".
                for (std::size_t column = 0; column < sortedDays.size(); ++column)
                    row.Values.push_back(
                        FormatPercentage(static_cast<float>(SourceAmount(entry(column), key, sources) -
                                                            SourceAmount(previous(column), key, sources)),
                                         static_cast<float>(total(entry(column)) - total(previous(column)))));
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

}  // namespace

std::string SimulationCsvExportSystem::BuildCsvContent(
    const std::vector<const InventoryItemData*>& inventoryItems,
    const std::map<int, const SimulationSnapshot*>& byDay) {
    // The map is in day order, so the cap keeps the earliest days. The Total column is read at the
    // last day kept here, which means that it leaves out later days when the run is longer than
    // the cap.
    std::vector<int> days;
    for (const auto& [day, snapshot] : byDay)
        if (static_cast<int>(days.size()) < MAX_DAY_COUNT)
            days.push_back(day);
    std::string sb;
    AppendHeaderRow(sb, days);
    // Cells need no escaping because they hold just digits, signs and percent marks. Labels
    // contain item titles and source names, so they do.
    for (const CsvRow& row : BuildRows(inventoryItems, byDay, days)) {
        sb += EscapeCsvField(row.Label);
        for (const std::string& cell : row.Values)
            sb += "," + cell;
        sb += "," + row.TotalValue + "\n";
    }
    return sb;
}

// Returns the path of the written file, or an empty string when there is no folder, no item or no
// snapshot. Those cases are logged and skipped, while a failed write throws out of WriteFile. The
// config is a parameter, but the cohort in the file name comes from the simulation config.
std::string SimulationCsvExportSystem::Export(const SimulationCsvExportConfig& config) {
    if (config.ExportFolderPath().empty()) {
        log::Warn("CSV export folder path is not configured. Skipping export.");
        return {};
    }
    const std::vector<const InventoryItemData*> items = Items(config.InventoryItems());
    if (items.empty()) {
        log::Warn("CSV export inventory items list is empty. Skipping export.");
        return {};
    }
    if (_gameSimulationSystem.SnapshotRecords().empty()) {
        log::Warn("No simulation snapshots found. Skipping CSV export.");
        return {};
    }
    const std::string text =
        BuildCsvContent(items, GetSnapshotsByDay(_gameSimulationSystem.SnapshotRecords()));
    const std::string path = SimulationCsv::WriteFile(
        config.ExportFolderPath(),
        SimulationExportNaming::BuildFileName("EconomySimulation", _simulationConfig.CardPackVariant()) +
            SimulationCsv::TimeStamp(_clock()),
        text);
    log::Info("Economy simulation results exported to: {}", path);
    return path;
}

// ---------------------------------------------------------------------------------------------------
// Unit card queries.

std::vector<const UnitCardItemData*> SimulationUnitCardStats::GetTrackedUnitCards() const {
    // The list comes from the card system rather than from a snapshot, so it includes cards the
    // player has not unlocked, and the card rows are the same in each column. The pointers refer
    // to the definitions behind the system's items.
    std::vector<const UnitCardItemData*> cards;
    for (const auto& [guid, item] : _unitCardSystem.Items())
        if (IsTracked(item->Data()))
            cards.push_back(&item->Data());
    // Sorting by rarity first also fixes the order of the rarity rows, which take the rarities in
    // the order first met here. Cards equal in both keys keep the order of the system's list.
    std::stable_sort(cards.begin(), cards.end(), [](const UnitCardItemData* a, const UnitCardItemData* b) {
        if (a->Rarity() != b->Rarity())
            return a->Rarity() < b->Rarity();
        return a->Title() < b->Title();
    });
    return cards;
}

// Looks at the card's definition alone, so the level a player has reached plays no part. A tracked
// card that has used up its upgrades stays tracked and shows up in the max level count.
bool SimulationUnitCardStats::IsTracked(const UnitCardItemData& data) {
    return !data.IsFake() && !data.IsMaxLevel();
}

bool SimulationUnitCardStats::HasStatUpgrades(const UnitCardItemData& data) {
    return !data.UpgradeUnitStats().empty();
}

// Returns the largest of the card's stat multipliers at its current level, or 0 when it has none.
float SimulationUnitCardStats::GetStatBonus(const UnitCardItem& unitCard) const {
    const UnitStatValues multipliers =
        _unitCardSystem.ProgressionResolver().GetUnitMultipliers(unitCard.Data(), unitCard.Level());
    float best = 0;
    bool any = false;
    for (const auto& [stat, value] : multipliers) {
        // The first value is taken as it is, because comparing it with the initial 0 would hide a
        // set of purely negative values. With -0.2 and -0.1 the result is -0.1, not 0.
        best = any ? std::max(best, value) : value;
        any = true;
    }
    return best;
}

// Bonuses are fractions, so 0.125 is shown as "12.5%".
std::string SimulationUnitCardStats::FormatStatBonus(float bonus) {
    return FormatFixed(bonus * 100.0f, 1) + "%";
}

namespace {

// The upgrade, level and cost rows go through this filter, so they cover the same cards and can be
// compared with each other. It is IsTracked plus the condition that the player owns the card in
// this snapshot.
bool IsCountedCard(const UnitCardItem& card) {
    return card.IsUnlocked() && !card.Data().IsMaxLevel() && !card.Data().IsFake();
}

// The hero counterpart of IsCountedCard, used for the hero level, upgrade and cost rows. It has no
// test for fake entries.
bool IsCountedHero(const HeroItem& hero) {
    return hero.IsUnlocked() && !hero.Data().IsMaxLevel();
}

// Matches by the address of the definition, not by guid, so the snapshot's cards must refer to the
// same definition objects as the card system. The result belongs to the snapshot. Null means that
// the snapshot has no such card, which is different from a locked one.
const UnitCardItem* CopyOf(const SimulationSnapshot& snapshot, const UnitCardItemData& data) {
    for (const auto& card : snapshot.UnitCardItems)
        if (&card->Data() == &data)
            return card.get();
    return nullptr;
}

// Levels are stored from 0 and shown from 1. Stored levels 0, 1 and 1 count as 1, 2 and 2, and
// their mean of 1.67 prints as "1.7". An empty list prints "0", which no set of real levels can
// reach since the lowest shown level is 1.
std::string MeanLevel(const std::vector<int>& levels) {
    if (levels.empty())
        return "0";
    double sum = 0;
    for (int level : levels)
        sum += level + 1;
    return FormatFixed(sum / static_cast<double>(levels.size()), 1);
}

// Rows shared by the progress and the stage reports: hero levels, rarities and every tracked card.
void BuildHeroLevelRows(const std::vector<Column>& columns, std::vector<CsvRow>& rows) {
    auto levels = [](const SimulationSnapshot& s) {
        std::vector<int> values;
        for (const auto& hero : s.HeroItems)
            if (IsCountedHero(*hero))
                values.push_back(hero->Level());
        return values;
    };
    rows.push_back(
        MakeRow("Hero Levels - Maximum", columns, false, [&](const SimulationSnapshot& s, std::size_t) {
            const std::vector<int> values = levels(s);
            // The + 1 belongs to the found maximum only. A snapshot without counted heroes prints
            // 0, so it can be told from one whose best hero is at the first level.
            return std::to_string(values.empty() ? 0 : *std::max_element(values.begin(), values.end()) + 1);
        }));
    rows.push_back(MakeRow("Hero Levels - Average", columns, false,
                           [&](const SimulationSnapshot& s, std::size_t) { return MeanLevel(levels(s)); }));
}

void BuildUnitCardRarityRows(const SimulationUnitCardStats& stats, const std::vector<Column>& columns,
                             std::vector<CsvRow>& rows) {
    // Rarities come from the tracked cards, not from what a snapshot has unlocked. A rarity that
    // the player has not reached yet still gets its three rows, with a count of 0, so the rows
    // stay the same from run to run with the same cards.
    std::vector<RarityType> rarities;
    for (const UnitCardItemData* card : stats.GetTrackedUnitCards())
        if (std::find(rarities.begin(), rarities.end(), card->Rarity()) == rarities.end())
            rarities.push_back(card->Rarity());
    for (RarityType rarity : rarities) {
        const std::string name(ToString(rarity));
        auto cards = [rarity](const SimulationSnapshot& s) {
            std::vector<const UnitCardItem*> found;
            for (const auto& card : s.UnitCardItems)
                if (card->IsUnlocked() && card->Data().Rarity() == rarity &&
                    SimulationUnitCardStats::IsTracked(card->Data()))
                    found.push_back(card.get());
            return found;
        };
        rows.push_back(MakeRow(
            "Unit Card Rarity Unlocked - " + name, columns, false,
            [&](const SimulationSnapshot& s, std::size_t) { return std::to_string(cards(s).size()); }));
        rows.push_back(MakeRow("Unit Card Rarity Level - " + name, columns, false,
                               [&](const SimulationSnapshot& s, std::size_t) {
                                   std::vector<int> levels;
                                   for (const UnitCardItem* card : cards(s))
                                       levels.push_back(card->Level());
                                   return MeanLevel(levels);
                               }));
        rows.push_back(MakeRow("Unit Card Rarity Stat Bonus - " + name, columns, false,
                               [&](const SimulationSnapshot& s, std::size_t) {
                                   // Cards without stat upgrades are left out of both the sum and
                                   // the count, so they do not pull the average down. Bonuses of
                                   // 0.1 and 0.3 beside one such card give "20.0%". When no card
                                   // qualifies the cell is "0.0%".
                                   float sum = 0;
                                   int count = 0;
                                   for (const UnitCardItem* card : cards(s))
                                       if (SimulationUnitCardStats::HasStatUpgrades(card->Data())) {
                                           sum += stats.GetStatBonus(*card);
                                           ++count;
                                       }
                                   return SimulationUnitCardStats::FormatStatBonus(count == 0 ? 0
                                                                                              : sum / count);
                               }));
    }
}

void BuildUnitCardItemRows(const SimulationUnitCardStats& stats, const std::vector<Column>& columns,
                           std::vector<CsvRow>& rows) {
    for (const UnitCardItemData* data : stats.GetTrackedUnitCards()) {
        const std::string name = std::string(ToString(data->Rarity())) + " - " + data->Title();
        CsvRow level{"Unit Card Level - " + name, std::vector<std::string>(columns.size())};
        CsvRow bonus{"Unit Card Stat Bonus - " + name, std::vector<std::string>(columns.size())};
        for (std::size_t index = 0; index < columns.size(); ++index) {
            const UnitCardItem* card =
                columns[index].snapshot ? CopyOf(*columns[index].snapshot, *data) : nullptr;
            // Leaves both cells empty when the column has no snapshot or the snapshot lacks the
            // card.
            if (card == nullptr)
                continue;
            // A locked card shows 0 and an unlocked one its level counted from 1, so level 0 in
            // the data prints as 1. The bonus below is written for locked cards too, at the level
            // they hold.
            level.Values[index] = std::to_string(card->IsUnlocked() ? card->Level() + 1 : 0);
            bonus.Values[index] = SimulationUnitCardStats::FormatStatBonus(stats.GetStatBonus(*card));
        }
        rows.push_back(std::move(level));
        // The level row is added for each card, but the bonus row is dropped when the card's
        // definition has no stat upgrades. Such a card takes one line of the report instead of
        // two.
        if (SimulationUnitCardStats::HasStatUpgrades(*data))
            rows.push_back(std::move(bonus));
    }
}

// The progress report's row builders, in the order the file lists them. Each walks the milestone columns
// and appends its rows; variable rows take their names from the columns' snapshots only.
class ProgressRowBuilders {
  public:
    // The config, the columns and the systems are kept by reference, so they must outlive the
    // builder. The tracked cards and their materials are worked out once here and then shared by
    // the row methods.
    ProgressRowBuilders(const SimulationProgressCsvExportConfig& config, const std::vector<Column>& columns,
                        const HeroSystem& heroSystem, const UnitCardSystem& unitCardSystem,
                        const TalentCollectionConfig& talentCollectionConfig,
                        const SimulationUnitCardStats& unitCardStats)
        : _config(config),
          _columns(columns),
          _heroSystem(heroSystem),
          _unitCardSystem(unitCardSystem),
          _talentCollectionConfig(talentCollectionConfig),
          _unitCardStats(unitCardStats),
          _trackedCards(unitCardStats.GetTrackedUnitCards()),
          _materials(GetCardMaterialItems()) {}

    // The order of the calls is the order of the rows in the file. The finished rows are moved out
    // of the member, so a builder is good for one call.
    std::vector<CsvRow> BuildAllRows() {
        BuildInventoryItemRows();
        BuildInventoryItemSourceRows();
        BuildCoinSinkPercentageRows();
        BuildCardMaterialRows();
        BuildCardMaterialSourceRows();
        BuildCardMaterialRaritySourceRows();
        BuildKeyRows();
        BuildUnitCardUpgradeRows();
        BuildHeroUpgradeRows();
        BuildAllUpgradeCoinCostRows();
        BuildTalentRows();
        BuildHeroLevelRows(_columns, _rows);
        BuildUnitCardLevelRows();
        BuildUnitCardTopPowerRows();
        BuildPowerBySourceRows();
        BuildUnitCardRarityRows(_unitCardStats, _columns, _rows);
        BuildUnitCardItemRows(_unitCardStats, _columns, _rows);
        BuildCardMaterialItemRows();
        return std::move(_rows);
    }

  private:
    static constexpr int TOP_UNIT_CARD_COUNT = SimulationProgressCsvExportSystem::TOP_UNIT_CARD_COUNT;

    // Builds the row at once, so the cell may capture locals of the caller by reference. Pass true
    // for zero when a column without a snapshot should read as if nothing had happened, and false
    // to leave its cell blank.
    template <class Cell>
    void AddRow(std::string label, bool zero, Cell cell) {
        _rows.push_back(MakeRow(std::move(label), _columns, zero, cell));
    }

    static int Earned(const SimulationSnapshot& s, const InventoryItemData* item) {
        const InventoryItemSnapshot* entry = GetItemSnapshot(&s, item);
        return entry != nullptr ? entry->TotalEarned : 0;
    }

    static int Spent(const SimulationSnapshot& s, const InventoryItemData* item) {
        const InventoryItemSnapshot* entry = GetItemSnapshot(&s, item);
        return entry != nullptr ? entry->TotalSpend : 0;
    }

    // A cell that sums a value over items.
    template <class Value>
    static auto SumOver(const std::vector<const InventoryItemData*>& items, Value value) {
        // The item list is captured by value, so the returned cell does not depend on the vector
        // it was built from. The value function gets the snapshot and one item, which lets Earned,
        // Spent and SourceOf be used alike.
        return [items, value](const SimulationSnapshot& s, std::size_t) {
            int sum = 0;
            for (const InventoryItemData* item : items)
                sum += value(s, item);
            return std::to_string(sum);
        };
    }

    // The sorted source (or sink) names of the items over the columns' snapshots.
    std::vector<std::string> CollectKeys(const std::vector<const InventoryItemData*>& items,
                                         bool sources) const {
        // Only the milestone columns are searched, unlike in the economy report. A source that
        // first appears after the last column's snapshot gets no row, since it would have nothing
        // to show.
        std::set<std::string> keys;
        for (const Column& column : _columns)
            for (const InventoryItemData* item : items)
                if (const InventoryItemSnapshot* entry = GetItemSnapshot(column.snapshot, item))
                    for (const auto& [key, amount] : sources ? entry->SourceByType : entry->SinkByType)
                        keys.insert(key);
        return SortedKeys(keys);
    }

    // These are running totals up to the milestone, not what was added since the column before.
    // Earnings of 100 and then 160 print as 100 and 160, where the economy report would print 100
    // and 60.
    void BuildInventoryItemRows() {
        for (const InventoryItemData* item : Items(_config.InventoryItems())) {
            AddRow(item->Title() + " - Earned", true,
                   [&](const SimulationSnapshot& s, std::size_t) { return std::to_string(Earned(s, item)); });
            AddRow(item->Title() + " - Spent", true,
                   [&](const SimulationSnapshot& s, std::size_t) { return std::to_string(Spent(s, item)); });
        }
    }

    // Writes the amounts themselves, not shares. A source that a milestone has not reached yet
    // reads 0 there, because SourceAmount treats an unknown name as nothing earned.
    void BuildInventoryItemSourceRows() {
        for (const InventoryItemData* item : Items(_config.InventoryItems()))
            for (const std::string& key : CollectKeys({item}, true))
                AddRow(item->Title() + " Source - " + key, true,
                       [&](const SimulationSnapshot& s, std::size_t) {
                           return std::to_string(SourceAmount(GetItemSnapshot(&s, item), key, true));
                       });
    }

    void BuildCoinSinkPercentageRows() {
        const InventoryItemData* coin = _config.CoinItemData();
        if (coin == nullptr)
            return;
        for (const std::string& key : CollectKeys({coin}, false)) {
            // The row is filled by hand because a cell has to stay empty in two cases: when the
            // column has no snapshot and when the snapshot has no coin entry. AddRow covers the
            // first case alone.
            CsvRow row{"Coin Sink - " + key, std::vector<std::string>(_columns.size())};
            for (std::size_t index = 0; index < _columns.size(); ++index)
                if (const InventoryItemSnapshot* entry = GetItemSnapshot(_columns[index].snapshot, coin))
                    row.Values[index] = FormatPercentage(static_cast<float>(SourceAmount(entry, key, false)),
                                                         static_cast<float>(entry->TotalSpend));
            _rows.push_back(std::move(row));
        }
    }

    void BuildCardMaterialRows() {
        AddRow("Card Materials - Earned", true, SumOver(_materials, &Earned));
        AddRow("Card Materials - Spent", true, SumOver(_materials, &Spent));
    }

    // Binds a source name into a value function that SumOver can apply item by item. The name is
    // copied into it, so it does not depend on the caller's loop variable.
    static auto SourceOf(const std::string& key) {
        return [key](const SimulationSnapshot& s, const InventoryItemData* item) {
            return SourceAmount(GetItemSnapshot(&s, item), key, true);
        };
    }

    void BuildCardMaterialSourceRows() {
        for (const std::string& key : CollectKeys(_materials, true)) {
            AddRow("Card Materials Source - " + key, true, SumOver(_materials, SourceOf(key)));
            AddRow("Card Materials Source Share - " + key, true,
                   [&](const SimulationSnapshot& s, std::size_t) {
                       // The whole is the sum of all sources of all materials rather than
                       // TotalEarned, so part and whole come from the same numbers. If one source
                       // gave 30 of 120 pieces over all materials, each of its cells reads "25%"
                       // at that point.
                       int part = 0, all = 0;
                       for (const InventoryItemData* item : _materials) {
                           part += SourceAmount(GetItemSnapshot(&s, item), key, true);
                           if (const InventoryItemSnapshot* entry = GetItemSnapshot(&s, item))
                               for (const auto& [source, amount] : entry->SourceByType)
                                   all += amount;
                       }
                       return FormatPercentage(static_cast<float>(part), static_cast<float>(all));
                   });
        }
    }

    void BuildCardMaterialRaritySourceRows() {
        // Puts each material under the rarity of the tracked cards that use it, so one row adds up
        // all materials of that rarity. The map sorts the groups by label text, not by the order
        // of the rarities.
        std::map<std::string, std::vector<const InventoryItemData*>> groups;
        for (const InventoryItemData* material : _materials) {
            std::vector<const UnitCardItemData*> materialCards;
            for (const UnitCardItemData* card : _trackedCards)
                if (_unitCardSystem.ProgressionResolver().GetMaterial(*card) == material)
                    materialCards.push_back(card);
            groups[GetMaterialRarityLabel(materialCards)].push_back(material);
        }
        for (const auto& [label, group] : groups)
            for (const std::string& key : CollectKeys(group, true))
                AddRow("Card Materials Source - " + label + " - " + key, true, SumOver(group, SourceOf(key)));
    }

    void BuildKeyRows() {
        for (const InventoryItemData* key : Items(_config.KeyItems()))
            AddRow(key->Title() + " - Rewarded", true,
                   [&](const SimulationSnapshot& s, std::size_t) { return std::to_string(Earned(s, key)); });
    }

    // Upgrades done (the sum of the levels), still open and items at their maximum, over the counted items.
    template <class ItemsOf, class Counted, class MaxLevel>
    void AddUpgradeRows(const char* performedLabel, const char* availableLabel, const char* maxedLabel,
                        ItemsOf itemsOf, Counted counted, MaxLevel maxLevel) {
        // One cell function computes all three numbers and which picks the one to print. It is
        // copied because it is a parameter that ends with this call, while the callbacks are held
        // by reference and stay alive until the three rows are built.
        auto cell = [&](int which) {
            return [&, which](const SimulationSnapshot& s, std::size_t) {
                int performed = 0, available = 0, maxed = 0;
                for (const auto& item : itemsOf(s)) {
                    if (!counted(*item))
                        continue;
                    // A level counts the upgrades already done. An item at level 3 with a maximum
                    // of 10 adds 3 performed and 7 available. At 10 it adds 10 performed, none
                    // available and one maxed. A level above the maximum also counts as maxed and
                    // cannot lower the available sum.
                    const int open = maxLevel(*item) - item->Level();
                    performed += item->Level();
                    available += std::max(0, open);
                    maxed += open <= 0 ? 1 : 0;
                }
                return std::to_string(which == 0 ? performed : which == 1 ? available : maxed);
            };
        };
        AddRow(performedLabel, false, cell(0));
        AddRow(availableLabel, false, cell(1));
        AddRow(maxedLabel, false, cell(2));
    }

    void BuildUnitCardUpgradeRows() {
        // The first lambda returns a reference, so each cell walks the snapshot's own list instead
        // of copying it.
        AddUpgradeRows(
            "Unit Card Upgrades - Performed", "Unit Card Upgrades - Available",
            "Unit Card Upgrades - Max Level Count",
            [](const SimulationSnapshot& s) -> const auto& { return s.UnitCardItems; },
            [](const UnitCardItem& card) { return IsCountedCard(card); },
            [&](const UnitCardItem& card) { return _unitCardSystem.GetMaxLevel(card); });
    }

    void BuildHeroUpgradeRows() {
        AddUpgradeRows(
            "Hero Upgrades - Performed", "Hero Upgrades - Available", "Hero Upgrades - Max Level Count",
            [](const SimulationSnapshot& s) -> const auto& { return s.HeroItems; },
            [](const HeroItem& hero) { return IsCountedHero(hero); },
            [&](const HeroItem& hero) { return _heroSystem.GetMaxLevel(hero); });
    }

    // Open amounts are level-ups or draws still to be paid for, spent amounts those already behind
    // the player. The totals are wider than the int that a single price uses, since they add up
    // every level of every counted item.
    struct CoinCosts {
        long long unitOpen = 0, unitSpent = 0, heroOpen = 0, heroSpent = 0, talentOpen = 0, talentSpent = 0;
    };

    // What every level-up of the counted cards and heroes and every talent draw costs in coins, split into
    // what the snapshot's player has paid and what is still open.
    CoinCosts GetCoinCosts(const SimulationSnapshot& s) const {
        CoinCosts costs;
        for (const auto& card : s.UnitCardItems) {
            if (!IsCountedCard(*card))
                continue;
            // A separate item is stepped through the levels to ask for prices, so the snapshot's
            // own card keeps its level.
            UnitCardItem probe(card->Data());
            // The price at a level pays for the step to the next one, so the loop stops before the
            // maximum. A card at level 3 with a maximum of 5 puts the prices at levels 0, 1 and 2
            // under spent and those at 3 and 4 under open.
            for (int level = 0; level < _unitCardSystem.GetMaxLevel(*card); ++level) {
                probe.SetLevel(level);
                (level < card->Level() ? costs.unitSpent : costs.unitOpen) +=
                    GetCoinCost(_unitCardSystem.GetLevelUpPriceList(probe));
            }
        }
        for (const auto& hero : s.HeroItems) {
            if (!IsCountedHero(*hero))
                continue;
            HeroItem probe(hero->Data());
            for (int level = 0; level < _heroSystem.GetMaxLevel(*hero); ++level) {
                probe.SetLevel(level);
                (level < hero->Level() ? costs.heroSpent : costs.heroOpen) +=
                    GetCoinCost(_heroSystem.GetLevelUpPriceList(probe));
            }
        }
        const TalentPriceSettings& prices = _talentCollectionConfig.PriceSettings();
        const int draws = GetTotalDrawCount(s);
        // Talent prices depend on how many draws came before, not on which talent is drawn. The
        // total draw count is therefore enough to add up what has been paid.
        for (int k = 0; k < draws; ++k)
            costs.talentSpent += prices.GetPrice(k);
        const InventoryItemSnapshot* secondary = GetItemSnapshot(&s, prices.SecondaryCurrencyItemData());
        // The balance of the secondary currency sets how many further draws count as open, one
        // draw for each unit held. With 4 draws made and a balance of 2, prices 0 to 3 are spent
        // and prices 4 and 5 are open. Without an entry for that currency nothing is open.
        const int balance = secondary != nullptr ? secondary->CurrentBalance : 0;
        for (int k = draws; k < draws + balance; ++k)
            costs.talentOpen += prices.GetPrice(k);
        return costs;
    }

    void BuildAllUpgradeCoinCostRows() {
        // The callbacks capture nothing, so they fit a plain function pointer. The costs are
        // worked out again for each cell, which keeps the rows independent of each other at the
        // price of repeated work. "Available" rows use the open part, "All" rows add the spent
        // part.
        auto costRow = [&](const char* label, long long (*value)(const CoinCosts&)) {
            AddRow(label, false, [&, value](const SimulationSnapshot& s, std::size_t) {
                return std::to_string(value(GetCoinCosts(s)));
            });
        };
        costRow("Unit Card Available Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.unitOpen; });
        costRow("Unit Card All Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.unitOpen + c.unitSpent; });
        costRow("Hero Available Upgrades - Total Coin Cost", [](const CoinCosts& c) { return c.heroOpen; });
        costRow("Hero All Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.heroOpen + c.heroSpent; });
        costRow("Talent Available Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.talentOpen; });
        costRow("Talent All Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.talentOpen + c.talentSpent; });
        costRow("All Available Upgrades - Total Coin Cost",
                [](const CoinCosts& c) { return c.unitOpen + c.heroOpen + c.talentOpen; });
        costRow("All Upgrades - Total Coin Cost", [](const CoinCosts& c) {
            return c.unitOpen + c.unitSpent + c.heroOpen + c.heroSpent + c.talentOpen + c.talentSpent;
        });
    }

    void BuildTalentRows() {
        AddRow("Talents - Purchased", false, [](const SimulationSnapshot& s, std::size_t) {
            int sum = 0;
            for (const TalentItemSnapshot& talent : s.Talents)
                sum += talent.LevelIndex;
            return std::to_string(sum);
        });
    }

    // Follows the same rules as the hero level rows: levels are shown from 1, the maximum is 0
    // without any counted card, and the average comes from MeanLevel. The filter also drops fake
    // cards.
    void BuildUnitCardLevelRows() {
        auto levels = [](const SimulationSnapshot& s) {
            std::vector<int> values;
            for (const auto& card : s.UnitCardItems)
                if (IsCountedCard(*card))
                    values.push_back(card->Level());
            return values;
        };
        AddRow("Unit Card Levels - Maximum", false, [&](const SimulationSnapshot& s, std::size_t) {
            const std::vector<int> values = levels(s);
            return std::to_string(values.empty() ? 0 : *std::max_element(values.begin(), values.end()) + 1);
        });
        AddRow("Unit Card Levels - Average", false,
               [&](const SimulationSnapshot& s, std::size_t) { return MeanLevel(levels(s)); });
    }

    void BuildUnitCardTopPowerRows() {
        AddRow(fmt::format("Unit Card Top {} - Total Levels", TOP_UNIT_CARD_COUNT), false,
               [](const SimulationSnapshot& s, std::size_t) {
                   // Adds the stored levels without the + 1 used for display, so the sum is the
                   // number of upgrades in those cards. Cards at shown levels 5 and 3 add 4 + 2 =
                   // 6.
                   int sum = 0;
                   for (const UnitCardItem* card : GetTopUnitCards(s))
                       sum += card->Level();
                   return std::to_string(sum);
               });
        AddRow(fmt::format("Power Increase - Unit Card Top {}", TOP_UNIT_CARD_COUNT), false,
               [&](const SimulationSnapshot& s, std::size_t) {
                   // Adds up the two stats separately over the top cards. A card without one of
                   // them adds nothing to that sum.
                   float hp = 0, dmg = 0;
                   for (const UnitCardItem* card : GetTopUnitCards(s)) {
                       const UnitStatValues multipliers =
                           _unitCardSystem.ProgressionResolver().GetUnitMultipliers(card->Data(),
                                                                                    card->Level());
                       if (auto found = multipliers.find(UnitStatType::HP); found != multipliers.end())
                           hp += found->second;
                       if (auto found = multipliers.find(UnitStatType::DAMAGE); found != multipliers.end())
                           dmg += found->second;
                   }
                   const float w = SimulationProgressCsvExportSystem::UNIT_CARD_POWER_WEIGHT;
                   // Health and damage gains multiply, and the 1 taken off leaves the increase. If
                   // the weighted sums are 0.2 and 0.1, the result is 1.2 * 1.1 - 1 = 0.32,
                   // printed as "32.0%".
                   return FormatFixed(((hp * w + 1) * (dmg * w + 1) - 1) * 100.0f, 1) + "%";
               });
    }

    void BuildPowerBySourceRows() {
        AddRow("Total Power", false,
               [](const SimulationSnapshot& s, std::size_t) { return std::to_string(s.TotalPower); });
        // Gathers names from both maps, so a source that raises only health or only damage still
        // gets its row. The set puts the rows in name order.
        std::set<std::string> keys;
        for (const Column& column : _columns)
            if (column.snapshot != nullptr) {
                for (const auto& [key, value] : column.snapshot->HeroHpMultipliersBySource)
                    keys.insert(key);
                for (const auto& [key, value] : column.snapshot->HeroDmgMultipliersBySource)
                    keys.insert(key);
            }
        for (const std::string& key : keys)
            AddRow("Power Increase - " + key, false, [&key](const SimulationSnapshot& s, std::size_t) {
                auto value = [&key](const OrderedMap<std::string, float>& map) {
                    auto found = map.find(key);
                    // A source missing from one map counts as 0 there, which makes its factor 1.
                    // With 0.5 health and no damage the row reads 1.5 * 1 - 1, "50.0%".
                    return found == map.end() ? 0.0f : found->second;
                };
                const float hp = value(s.HeroHpMultipliersBySource),
                            dmg = value(s.HeroDmgMultipliersBySource);
                return FormatFixed(((hp + 1) * (dmg + 1) - 1) * 100.0f, 1) + "%";
            });
    }

    void BuildCardMaterialItemRows() {
        for (const InventoryItemData* material : _materials) {
            AddRow("Card Material Earned - " + material->Title(), true,
                   [&](const SimulationSnapshot& s, std::size_t) {
                       return std::to_string(Earned(s, material));
                   });
            AddRow(
                "Card Material Spent - " + material->Title(), true,
                [&](const SimulationSnapshot& s, std::size_t) { return std::to_string(Spent(s, material)); });
        }
    }

    // The materials of the tracked cards, each once, in the order first met.
    std::vector<const InventoryItemData*> GetCardMaterialItems() const {
        // A material that several cards share is kept once, otherwise the material sums would
        // count it again for each card. The order follows the tracked cards, so materials run from
        // the lowest rarity up. Cards without a material are skipped.
        std::vector<const InventoryItemData*> materials;
        for (const UnitCardItemData* card : _trackedCards)
            if (const InventoryItemData* material = _unitCardSystem.ProgressionResolver().GetMaterial(*card))
                if (std::find(materials.begin(), materials.end(), material) == materials.end())
                    materials.push_back(material);
        return materials;
    }

    // The rarity of the cards that share a material, or "SHARED" when they differ.
    static std::string GetMaterialRarityLabel(const std::vector<const UnitCardItemData*>& materialCards) {
        // The set reduces the cards to their distinct rarities, so two cards of one rarity still
        // give that rarity's name. An empty list also ends up with the shared label, as only
        // exactly one rarity gives a name.
        std::set<RarityType> rarities;
        for (const UnitCardItemData* card : materialCards)
            rarities.insert(card->Rarity());
        return rarities.size() == 1 ? std::string(ToString(*rarities.begin()))
                                    : SimulationProgressCsvExportSystem::SHARED_MATERIAL_RARITY;
    }

    // The highest unlocked real cards of a snapshot, maxed ones included.
    static std::vector<const UnitCardItem*> GetTopUnitCards(const SimulationSnapshot& snapshot) {
        // Both top card rows use this selection, so they describe the same cards. Unlike
        // IsCountedCard, it does not test IsMaxLevel. With equal levels the card that comes first
        // in the snapshot wins, and a player with too few cards simply gets a shorter list.
        std::vector<const UnitCardItem*> cards;
        for (const auto& card : snapshot.UnitCardItems)
            if (card->IsUnlocked() && !card->Data().IsFake())
                cards.push_back(card.get());
        std::stable_sort(cards.begin(), cards.end(), [](const UnitCardItem* a, const UnitCardItem* b) {
            return a->Level() > b->Level();
        });
        if (cards.size() > static_cast<std::size_t>(TOP_UNIT_CARD_COUNT))
            cards.resize(TOP_UNIT_CARD_COUNT);
        return cards;
    }

    int GetCoinCost(const Price& priceList) const {
        // Only price lines in the configured coin count, and lines in other items are ignored.
        // Without a configured coin each price is 0, so the cost rows show no cost for cards and
        // heroes.
        const InventoryItemData* coin = _config.CoinItemData();
        int sum = 0;
        for (const PriceData& line : priceList)
            if (coin != nullptr && line.Item() == coin)
                sum += line.amount;
        return sum;
    }

    // Every draw of the unlocked talents: a talent at level index n took n + 1.
    static int GetTotalDrawCount(const SimulationSnapshot& snapshot) {
        // Locked talents add nothing. Unlocked ones at level index 0 and 2 add 1 and 3, so 4 draws
        // are counted and the next price is number 4, counted from 0.
        int draws = 0;
        for (const TalentItemSnapshot& talent : snapshot.Talents)
            if (talent.IsUnlocked)
                draws += talent.LevelIndex + 1;
        return draws;
    }

    const SimulationProgressCsvExportConfig& _config;
    const std::vector<Column>& _columns;
    const HeroSystem& _heroSystem;
    const UnitCardSystem& _unitCardSystem;
    const TalentCollectionConfig& _talentCollectionConfig;
    const SimulationUnitCardStats& _unitCardStats;
    // Has to be declared before the materials, because members are initialised in this order and
    // GetCardMaterialItems reads the tracked cards.
    const std::vector<const UnitCardItemData*> _trackedCards;
    const std::vector<const InventoryItemData*> _materials;
    std::vector<CsvRow> _rows;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The progress report.

SimulationProgressCsvExportSystem::SimulationProgressCsvExportSystem(
    GameSimulationSystem& gameSimulationSystem, const SimulationConfig& simulationConfig,
    const HeroSystem& heroSystem, const UnitCardSystem& unitCardSystem,
    const TalentCollectionConfig& talentCollectionConfig)
    : _gameSimulationSystem(gameSimulationSystem),
      _simulationConfig(simulationConfig),
      _heroSystem(heroSystem),
      _unitCardSystem(unitCardSystem),
      _talentCollectionConfig(talentCollectionConfig),
      _unitCardStats(unitCardSystem),
      _clock(&DeviceLocalNow) {}

// Connects to the same signal as the other exporters, and each one checks its own setting when it
// fires. The handler holds a bare this, so this object must still exist at that moment.
void SimulationProgressCsvExportSystem::Initialize() {
    _gameSimulationSystem.OnSimulationFinished.Connect([this] { OnSimulationFinished(); }).Release();
}

void SimulationProgressCsvExportSystem::OnSimulationFinished() {
    if (_simulationConfig.ProgressCsvExportConfig().AutoExportAfterSimulation())
        Export(_simulationConfig.ProgressCsvExportConfig());
}

// Milestones are written as days counted from 1 and returned as indices counted from 0. If the
// last recorded index is 6, a milestone of day 7 is kept as index 6 and one of day 8 is dropped.
// No records give no columns.
std::vector<int> SimulationProgressCsvExportSystem::GetAvailableCumulativeDayIndices(
    const std::map<int, const SimulationSnapshot*>& byDay) {
    std::vector<int> indices;
    if (byDay.empty())
        return indices;
    const int last = byDay.rbegin()->first;
    for (int day : CUMULATIVE_DAYS)
        if (day <= last + 1)
            indices.push_back(day - 1);
    return indices;
}

const SimulationSnapshot* SimulationProgressCsvExportSystem::GetClosestSnapshot(
    const std::map<int, const SimulationSnapshot*>& byDay, int targetDayIndex) {
    // Finds the first day after the target and steps back one, which gives the latest snapshot at
    // or before the target. With days 0, 2 and 5 a target of 4 gives day 2, although 5 is just as
    // near. A target before the first day gives null, because there is nothing to step back to.
    auto found = byDay.upper_bound(targetDayIndex);
    if (found == byDay.begin())
        return nullptr;
    return std::prev(found)->second;
}

std::string SimulationProgressCsvExportSystem::BuildCsvContent(
    const SimulationProgressCsvExportConfig& config,
    const std::map<int, const SimulationSnapshot*>& byDay) const {
    // The columns must be complete before the builder is made, as it keeps a reference to them and
    // reads them in its constructor's wake. JoinRows then uses the same list, so headers and cells
    // line up.
    std::vector<Column> columns;
    for (int index : GetAvailableCumulativeDayIndices(byDay))
        columns.push_back(Column{fmt::format("D{}", index + 1), GetClosestSnapshot(byDay, index)});
    ProgressRowBuilders builders(config, columns, _heroSystem, _unitCardSystem, _talentCollectionConfig,
                                 _unitCardStats);
    return JoinRows(columns, builders.BuildAllRows());
}

// Needs a folder and at least one snapshot. An empty item list is no reason to skip, unlike in the
// economy report, since the card, hero and talent rows do not depend on it. Returns the path, or
// an empty string when skipped.
std::string SimulationProgressCsvExportSystem::Export(const SimulationProgressCsvExportConfig& config) {
    if (config.ExportFolderPath().empty()) {
        log::Warn("Progress CSV export folder path is not configured. Skipping export.");
        return {};
    }
    if (_gameSimulationSystem.SnapshotRecords().empty()) {
        log::Warn("No simulation snapshots found. Skipping progress CSV export.");
        return {};
    }
    const std::string text = BuildCsvContent(
        config, SimulationCsvExportSystem::GetSnapshotsByDay(_gameSimulationSystem.SnapshotRecords()));
    const std::string path = SimulationCsv::WriteFile(
        config.ExportFolderPath(),
        SimulationExportNaming::BuildFileName("ProgressSimulation", _simulationConfig.CardPackVariant()) +
            SimulationCsv::TimeStamp(_clock()),
        text);
    log::Info("Progress simulation results exported to: {}", path);
    return path;
}

// ---------------------------------------------------------------------------------------------------
// The stage breakdown report.

SimulationStageBreakdownCsvExportSystem::SimulationStageBreakdownCsvExportSystem(
    GameSimulationSystem& gameSimulationSystem, const SimulationConfig& simulationConfig,
    const UnitCardSystem& unitCardSystem)
    : _gameSimulationSystem(gameSimulationSystem),
      _simulationConfig(simulationConfig),
      _unitCardSystem(unitCardSystem),
      _unitCardStats(unitCardSystem),
      _clock(&DeviceLocalNow) {}

void SimulationStageBreakdownCsvExportSystem::Initialize() {
    _gameSimulationSystem.OnSimulationFinished.Connect([this] { OnSimulationFinished(); }).Release();
}

// This report has no settings of its own. It shares the switch, the folder and the coin with the
// progress report, so turning off automatic export there turns off both.
void SimulationStageBreakdownCsvExportSystem::OnSimulationFinished() {
    if (_simulationConfig.ProgressCsvExportConfig().AutoExportAfterSimulation())
        Export(_simulationConfig.ProgressCsvExportConfig());
}

// Returns the stages below the limit that have at least one record, in rising order. With records
// for stages 0, 1 and 4 and a limit of 4, the result is 0 and 1. A limit of 0 or less gives an
// empty list.
std::vector<int> SimulationStageBreakdownCsvExportSystem::GetStageIndices(int stageCount) const {
    std::set<int> attempted;
    for (const SimulationSnapshot& snapshot : _gameSimulationSystem.SnapshotRecords())
        attempted.insert(snapshot.StageIndex);
    std::vector<int> indices;
    for (int index = 0; index < stageCount; ++index)
        if (attempted.count(index) > 0)
            indices.push_back(index);
    return indices;
}

namespace {

// The state after each stage's last attempt, and how many attempts each stage took.
std::map<int, const SimulationSnapshot*> GetLastSnapshotPerStage(
    const std::vector<SimulationSnapshot>& records) {
    std::map<int, const SimulationSnapshot*> last;
    // Relies on the records being in the order played, since a later one replaces an earlier one
    // of the same stage. The pointers go into the records.
    for (const SimulationSnapshot& snapshot : records)
        last[snapshot.StageIndex] = &snapshot;
    return last;
}

// Counts one attempt per record, so a stage with three snapshots shows three attempts. A stage's
// count starts at 0 when it is first met.
std::map<int, int> GetAttemptsPerStage(const std::vector<SimulationSnapshot>& records) {
    std::map<int, int> attempts;
    for (const SimulationSnapshot& snapshot : records)
        attempts[snapshot.StageIndex] += 1;
    return attempts;
}

// Levels start at 0, so their sum is the number of upgrades done on the counted cards. The same
// filter as in the progress report keeps the two files comparable.
int GetUnitCardUpgradeCount(const SimulationSnapshot& snapshot) {
    int sum = 0;
    for (const auto& card : snapshot.UnitCardItems)
        if (IsCountedCard(*card))
            sum += card->Level();
    return sum;
}

int GetHeroUpgradeCount(const SimulationSnapshot& snapshot) {
    int sum = 0;
    for (const auto& hero : snapshot.HeroItems)
        if (IsCountedHero(*hero))
            sum += hero->Level();
    return sum;
}

int GetTalentCount(const SimulationSnapshot& snapshot) {
    int sum = 0;
    for (const TalentItemSnapshot& talent : snapshot.Talents)
        sum += talent.LevelIndex;
    return sum;
}

// Gives the running total of coins spent, or 0 when no coin is configured or the snapshot has no
// entry for it.
int GetCoinsSpent(const SimulationProgressCsvExportConfig& config, const SimulationSnapshot& snapshot) {
    const InventoryItemSnapshot* coins = GetItemSnapshot(&snapshot, config.CoinItemData());
    return coins != nullptr ? coins->TotalSpend : 0;
}

}  // namespace

// Expects stages that have records, as GetStageIndices returns them. A stage without one would get
// a null snapshot, and the gained rows read the snapshot of the column before without a check.
std::string SimulationStageBreakdownCsvExportSystem::BuildCsvContent(
    const SimulationProgressCsvExportConfig& config, const std::vector<int>& stageIndices) const {
    const std::vector<SimulationSnapshot>& records = _gameSimulationSystem.SnapshotRecords();
    std::map<int, const SimulationSnapshot*> lastPerStage = GetLastSnapshotPerStage(records);
    std::map<int, int> attempts = GetAttemptsPerStage(records);
    std::vector<Column> columns;
    for (int index : stageIndices)
        columns.push_back(Column{fmt::format("S{}", index + 1), lastPerStage[index]});
    auto unitUpgrades = &GetUnitCardUpgradeCount;
    auto heroUpgrades = &GetHeroUpgradeCount;
    auto talents = &GetTalentCount;
    std::vector<CsvRow> rows;
    // The value function returns a number and this wrapper turns it into text. It is copied into
    // the cell, so temporary lambdas can be passed in.
    auto add = [&](const std::string& label, auto value) {
        rows.push_back(
            MakeRow(label, columns, false, [&, value](const SimulationSnapshot& s, std::size_t index) {
                return std::to_string(value(s, index));
            }));
    };
    // Turns a running total into what was added since the column before. Totals of 5 and 8 give 5
    // and 3, with the first column measured from 0. If a stage in between has no column, its gain
    // is part of the next one.
    auto gained = [&](auto total) {
        return [&, total](const SimulationSnapshot& s, std::size_t index) {
            const int previous = index == 0 ? 0 : total(*columns[index - 1].snapshot);
            return total(s) - previous;
        };
    };
    add("Day Reached", [](const SimulationSnapshot& s, std::size_t) { return s.Day + 1; });
    // The number of attempts is not stored in a snapshot, so the cell goes from the column index
    // to the stage and looks the count up.
    add("Stage Attempts",
        [&](const SimulationSnapshot&, std::size_t index) { return attempts[stageIndices[index]]; });
    add("Total Power", [](const SimulationSnapshot& s, std::size_t) { return s.TotalPower; });
    add("Coins - Spent",
        [&config](const SimulationSnapshot& s, std::size_t) { return GetCoinsSpent(config, s); });
    add("Unit Card Upgrades - Total",
        [&](const SimulationSnapshot& s, std::size_t) { return unitUpgrades(s); });
    add("Unit Card Upgrades - Gained On Stage", gained(unitUpgrades));
    add("Hero Upgrades - Total", [&](const SimulationSnapshot& s, std::size_t) { return heroUpgrades(s); });
    add("Hero Upgrades - Gained On Stage", gained(heroUpgrades));
    add("Talents - Total", [&](const SimulationSnapshot& s, std::size_t) { return talents(s); });
    add("Talents - Gained On Stage", gained(talents));
    // These are the same builders that the progress report uses, so the rows have the same labels
    // and rules in both files, here with stages as columns.
    BuildHeroLevelRows(columns, rows);
    BuildUnitCardRarityRows(_unitCardStats, columns, rows);
    BuildUnitCardItemRows(_unitCardStats, columns, rows);
    return JoinRows(columns, rows);
}

std::string SimulationStageBreakdownCsvExportSystem::Export(const SimulationProgressCsvExportConfig& config) {
    if (config.ExportFolderPath().empty()) {
        log::Warn("Stage breakdown CSV export folder path is not configured. Skipping export.");
        return {};
    }
    // The list is also empty when there are records but none of them falls below the configured
    // stage count, so the export is skipped in that case too.
    const std::vector<int> indices = GetStageIndices(config.StageBreakdownCount());
    if (indices.empty()) {
        log::Warn("No simulation snapshots found. Skipping stage breakdown CSV export.");
        return {};
    }
    const std::string path = SimulationCsv::WriteFile(
        config.ExportFolderPath(),
        SimulationExportNaming::BuildFileName("StageSimulation", _simulationConfig.CardPackVariant()) +
            SimulationCsv::TimeStamp(_clock()),
        BuildCsvContent(config, indices));
    log::Info("Stage breakdown simulation results exported to: {}", path);
    return path;
}

}  // namespace quorvane
