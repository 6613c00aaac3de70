#pragma once
// Makes a fresh processor for a quest, of the kind that its data class names, with its collaborators from
// the container. The caller initialises and activates it.

#include <memory>

namespace quorvane {

namespace di {
class Container;
}

class BaseMetaQuestData;
class BaseMetaQuestProcessor;

class MetaQuestProcessorFactory {
  public:
    explicit MetaQuestProcessorFactory(di::Container& container) : _container(container) {}

    // Throws std::invalid_argument "Unknown quest data type: <class>" for a class outside the eighteen.
    std::unique_ptr<BaseMetaQuestProcessor> Create(const BaseMetaQuestData& quest);

  private:
    di::Container& _container;
};

}  // namespace quorvane
