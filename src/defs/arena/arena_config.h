#pragma once
// The arena's authored configuration (content/arena/): the rating tiers with their match and pass rewards
// and their opponent settings, the streak bonus, the rounds and cards of a match, the tickets and the extra
// milestones of the rating pass. The arena's meta (rating, pass, tickets, leaderboard) and its match read it.
//
// The tiers are listed in ascending required rating: the next tier is the one after in the list.

#include "defs/items/inventory_item_data.h"
#include "defs/items/reward.h"
#include "engine/content/asset_names.h"
#include "engine/content/ref.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace quorvane {

// A milestone of the rating pass: reached once the highest rating held comes to its required rating. Its
// free rewards can be claimed; its paid rewards are only shown.
class IArenaPassMilestoneSource {
  public:
    virtual ~IArenaPassMilestoneSource() = default;
    virtual int RequiredRating() const = 0;
    virtual Rewards FreeRewards() const = 0;
    virtual Rewards PaidRewards() const = 0;
};

class ArenaTierData final : public IArenaPassMilestoneSource {
  public:
    const std::string& Guid() const { return _guid; }
    int RequiredRating() const override { return _requiredRating; }
    const std::string& Name() const { return _name; }
    const SpriteName& Icon() const { return _icon; }
    int WinRating() const { return _winRating; }
    int LoseRating() const { return _loseRating; }
    Rewards WinRewards() const { return ToRewards(_winRewards); }
    Rewards LoseRewards() const { return ToRewards(_loseRewards); }
    Rewards DrawRewards() const { return ToRewards(_drawRewards); }
    Rewards FreeRewards() const override { return ToRewards(_passFreeRewards); }
    Rewards PaidRewards() const override { return ToRewards(_passPaidRewards); }
    float EnemyHpMultiplier() const { return _enemyHpMultiplier; }
    float EnemyDamageMultiplier() const { return _enemyDamageMultiplier; }
    int EnemyCastleHpMin() const { return _enemyCastleHpMin; }
    int EnemyCastleHpMax() const { return _enemyCastleHpMax; }
    int EnemyWeakCardsStartRound() const { return _enemyWeakCardsStartRound; }
    float EnemyWeakCardChance() const { return _enemyWeakCardChance; }
    float EnemyWeakCardChancePerRound() const { return _enemyWeakCardChancePerRound; }

  private:
    std::string _guid;
    int _requiredRating = 0;
    std::string _name;
    SpriteName _icon;
    int _winRating = 0;
    int _loseRating = 0;
    std::vector<RewardData> _winRewards;
    std::vector<RewardData> _loseRewards;
    std::vector<RewardData> _drawRewards;
    std::vector<RewardData> _passFreeRewards;
    std::vector<RewardData> _passPaidRewards;
    float _enemyHpMultiplier = 1;
    float _enemyDamageMultiplier = 1;
    int _enemyCastleHpMin = 100;
    int _enemyCastleHpMax = 100;
    int _enemyWeakCardsStartRound = 5;
    float _enemyWeakCardChance = 0.25f;
    float _enemyWeakCardChancePerRound = 0.05f;
    BOOST_DESCRIBE_CLASS(ArenaTierData, (), (), (),
                         (_guid, _requiredRating, _name, _icon, _winRating, _loseRating, _winRewards,
                          _loseRewards, _drawRewards, _passFreeRewards, _passPaidRewards, _enemyHpMultiplier,
                          _enemyDamageMultiplier, _enemyCastleHpMin, _enemyCastleHpMax,
                          _enemyWeakCardsStartRound, _enemyWeakCardChance, _enemyWeakCardChancePerRound))
};

class ArenaPassMilestoneData final : public IArenaPassMilestoneSource {
  public:
    int RequiredRating() const override { return _requiredRating; }
    Rewards FreeRewards() const override { return ToRewards(_freeRewards); }
    Rewards PaidRewards() const override { return ToRewards(_paidRewards); }

  private:
    int _requiredRating = 0;
    std::vector<RewardData> _freeRewards;
    std::vector<RewardData> _paidRewards;
    BOOST_DESCRIBE_CLASS(ArenaPassMilestoneData, (), (), (), (_requiredRating, _freeRewards, _paidRewards))
};

class ArenaConfig {
  public:
    static constexpr int DEFAULT_CARDS_PER_ROUND = 1;

    const std::string& Guid() const { return _guid; }
    const std::vector<Ref<ArenaTierData>>& Tiers() const { return _tiers; }
    const std::vector<ArenaPassMilestoneData>& PassMilestones() const { return _passMilestones; }
    float TopTierMultiplierPer100Rating() const { return _topTierMultiplierPer100Rating; }
    int MaxRounds() const { return _maxRounds; }
    int OpeningPicksCount() const { return _openingPicksCount; }
    int OpeningUnitSpawnPicks() const { return _openingUnitSpawnPicks; }
    int RecentStrategiesToSkip() const { return _recentStrategiesToSkip; }
    int MaxTickets() const { return _maxTickets; }
    int TicketRecoverMinutes() const { return _ticketRecoverMinutes; }
    const ArenaTicketItemData* TicketItemData() const { return _ticketItemData.Get(); }

    // The tier with the highest required rating not above the rating (the first of equals), or null.
    const ArenaTierData* GetTierForRating(int rating) const;
    // That tier's place in the list; 0 when there is none.
    int GetTierIndexForRating(int rating) const;
    // The tier after it in the list; null for the last, and for a rating below every tier.
    const ArenaTierData* GetNextTierForRating(int rating) const;
    // 1 below the streak at which the bonus starts, then growth ^ (streak - start + 1), capped.
    float GetStreakRatingMultiplier(int winStreak) const;
    int GetCardsForRound(int roundIndex) const;

  private:
    std::string _guid;
    std::vector<Ref<ArenaTierData>> _tiers;
    float _topTierMultiplierPer100Rating = 0.12f;
    int _streakBonusStartWins = 3;
    float _streakRatingGrowth = 1.4f;
    float _maxStreakRatingMultiplier = 5;
    int _maxRounds = 20;
    std::vector<int> _cardsPerRound{3, 1, 2, 1};
    int _openingPicksCount = 3;
    int _openingUnitSpawnPicks = 2;
    int _recentStrategiesToSkip = 3;
    int _maxTickets = 3;
    int _ticketRecoverMinutes = 30;
    Ref<ArenaTicketItemData> _ticketItemData;
    std::vector<ArenaPassMilestoneData> _passMilestones;
    BOOST_DESCRIBE_CLASS(ArenaConfig, (), (), (),
                         (_guid, _tiers, _topTierMultiplierPer100Rating, _streakBonusStartWins,
                          _streakRatingGrowth, _maxStreakRatingMultiplier, _maxRounds, _cardsPerRound,
                          _openingPicksCount, _openingUnitSpawnPicks, _recentStrategiesToSkip, _maxTickets,
                          _ticketRecoverMinutes, _ticketItemData, _passMilestones))
};

}  // namespace quorvane
