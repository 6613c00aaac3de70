#pragma once
// A wave proposal: the JSON object that every stage generation prompt asks the model for, holding all
// waves of a stage, each a list of the occupied cells of the enemy grid with the enemy unit and how many
// of it stand there:
//
//     {"waves": [{"waveIndex": 0, "cells": [{"x": 0, "z": -4, "unitGuid": "enemy.goblin", "amount": 6}]}]}
//
// Members are written in that order. A list that the text sets to null reads as missing, so the validator
// can tell it from an empty one. Reading skips members the form does not know, since a model may add
// some; a wrong type or a text that is not JSON refuses the proposal with the reasons.

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct AIGridCellData {
    int x = 0;
    int z = 0;
    std::string unitGuid;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(AIGridCellData, (), (x, z, unitGuid, amount))

struct AIWaveData {
    int waveIndex = 0;
    std::optional<std::vector<AIGridCellData>> cells = std::vector<AIGridCellData>{};

    // Indented JSON, every string escaped.
    std::string ToJson() const;
    // None, with the reasons in `errors` when given, for text that is not a wave of a proposal.
    static std::optional<AIWaveData> FromJson(std::string_view json, std::string* errors = nullptr);
};
BOOST_DESCRIBE_STRUCT(AIWaveData, (), (waveIndex, cells))

struct AIStageResponse {
    std::optional<std::vector<AIWaveData>> waves = std::vector<AIWaveData>{};

    // Indented JSON, every string escaped.
    std::string ToJson() const;
    // None, with the reasons in `errors` when given, for text that is not a proposal.
    static std::optional<AIStageResponse> FromJson(std::string_view json, std::string* errors = nullptr);
};
BOOST_DESCRIBE_STRUCT(AIStageResponse, (), (waves))

}  // namespace quorvane
