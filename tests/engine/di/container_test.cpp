/*
 * Follows objects through a dependency container: bound, made, started, ticked, disposed and
 * destroyed. Constructor parameters state what a class needs, and the container finds them among
 * its bindings or those of its parent. Most sample classes write their life into one shared
 * Journal, bound as an instance, so a test can compare the exact order of events. The later tests
 * bind small classes without a journal and check the chain of requests in the error text.
 */
#include "engine/di/container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::di {
namespace {

using Journal = std::vector<std::string>;

// Every object below writes its life into the journal it is given.
class Recorded {
  public:
    // The journal is kept by reference and written to even in the destructor, so it has to outlive
    // the container. The tests declare it first for that reason. The name is set before the body
    // calls Note.
    Recorded(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) { Note("made"); }
    virtual ~Recorded() { Note("destroyed"); }

  protected:
    void Note(const char* what) { _journal.push_back(_name + " " + what); }

  private:
    Journal& _journal;
    std::string _name;
};

class Clock : public Recorded, public ITickable {
  public:
    explicit Clock(Journal& journal) : Recorded(journal, "Clock") {}
    void Tick() override { Note("tick"); }
};

class IRewards {
  public:
    virtual ~IRewards() = default;
    virtual int Pending() const = 0;
};

// Hooked in all three ways; its interface sits after another base, at a non-zero offset.
class Rewards : public Recorded,
                public IRewards,
                public ITickable,
                public IInitializable,
                public IDisposable {
  public:
    // Taking Clock as a parameter makes the container create the clock first, whatever the order
    // of the bindings.
    Rewards(Journal& journal, Clock& ticks) : Recorded(journal, "Rewards"), clock(ticks) {}
    int Pending() const override { return 3; }
    void Tick() override { Note("tick"); }
    void Initialize() override { Note("initialize"); }
    void Dispose() override { Note("dispose"); }
    Clock& clock;
};

// Implements the hooks but is not bound with its interfaces, so the container never calls them.
class Quiet : public Recorded, public ITickable, public IDisposable {
  public:
    explicit Quiet(Journal& journal) : Recorded(journal, "Quiet") {}
    void Tick() override { Note("tick"); }
    void Dispose() override { Note("dispose"); }
};

class OnDemand : public Recorded, public IDisposable {
  public:
    OnDemand(Journal& journal, const IRewards& source) : Recorded(journal, "OnDemand"), rewards(source) {}
    void Dispose() override { Note("dispose"); }
    const IRewards& rewards;
};

struct Cooldown {
    explicit Cooldown(Clock& ticks) : clock(ticks) {}
    Clock& clock;
};

TEST(Container, BindingKindsAndHooksInOrder) {
    Journal journal;
    {
        Container container;
        // Binds an object that already exists; the constructors that take a Journal& receive this
        // very one.
        container.Instance(journal);
        container.Single<Clock>().WithInterfaces();
        container.Lazy<OnDemand>().WithInterfaces();  // hooked, so made at start too
        container.Single<Quiet>();
        // Naming ITickable also makes Rewards the answer to a request for ITickable, tested below,
        // which Clock's call without arguments does not. Initialize and Dispose are still called.
        container.Single<IRewards, Rewards>().WithInterfaces<ITickable>();
        container.Transient<Cooldown>();
        EXPECT_TRUE(journal.empty()) << "nothing is made while binding";

        // Clock comes first, then OnDemand, which pulls Rewards in ahead of itself, then Quiet.
        // Hooks run only after that, so Initialize can count on the hooked objects being made.
        container.Start();
        // OnDemand needs IRewards, which is made for it, ahead of its own turn.
        EXPECT_EQ(journal, (Journal{"Clock made", "Rewards made", "OnDemand made", "Quiet made",
                                    "Rewards initialize"}));

        journal.clear();
        container.Tick();
        // Ticks follow the order of making. Quiet has a Tick too but was bound without its
        // interfaces, and so it stays silent.
        EXPECT_EQ(journal, (Journal{"Clock tick", "Rewards tick"}));

        IRewards& rewards = container.Resolve<IRewards>();
        EXPECT_EQ(rewards.Pending(), 3);
        EXPECT_EQ(&container.Resolve<OnDemand>().rewards, &rewards);
        // The two interfaces lie at different offsets in Rewards, so the reference is cast down to
        // the object and up again; only then are the addresses comparable.
        EXPECT_EQ(&container.Resolve<ITickable>(), static_cast<ITickable*>(&static_cast<Rewards&>(rewards)));
        EXPECT_EQ(&container.Resolve<Journal>(), &journal);
        // A transient is made anew for each request. Cooldown writes nothing into the journal, so
        // this does not disturb the lists.
        EXPECT_NE(&container.Resolve<Cooldown>(), &container.Resolve<Cooldown>());
        EXPECT_FALSE(container.IsBound<Rewards>()) << "bound as its interface only";

        // Emptied just before the container goes out of scope, so the list below holds the
        // teardown alone.
        journal.clear();
    }
    // Disposed, then destroyed, last made first; the instance is not the container's to destroy.
    EXPECT_EQ(journal, (Journal{"OnDemand dispose", "Rewards dispose", "Quiet destroyed",
                                "OnDemand destroyed", "Rewards destroyed", "Clock destroyed"}));
}

TEST(Container, LazySingleIsMadeOnFirstRequestOnly) {
    Journal journal;
    Container container;
    container.Instance(journal);
    container.Single<Clock>();
    container.Lazy<Quiet>();
    container.Start();
    // Quiet is lazy and has no hooks bound, so the start leaves it unmade.
    EXPECT_EQ(journal, (Journal{"Clock made"}));
    Quiet& quiet = container.Resolve<Quiet>();
    EXPECT_EQ(&container.Resolve<Quiet>(), &quiet);
    EXPECT_EQ(journal, (Journal{"Clock made", "Quiet made"}));
}

TEST(Container, SceneContextSeesItsParentAndEndsAlone) {
    Journal journal;
    Container project;
    project.Instance(journal);
    project.Lazy<Clock>();
    project.Start();
    {
        // The scene refers to its parent and therefore has to end before it, which the inner block
        // ensures.
        Container scene(&project);
        scene.Single<IRewards, Rewards>().WithInterfaces();
        scene.Start();
        // The clock already exists: making Rewards at the scene's start asked for it, and the
        // project made it. It outlives the scene, so the journal below has no "Clock destroyed".
        Clock& clock = scene.Resolve<Clock>();
        EXPECT_EQ(&project.Resolve<Clock>(), &clock) << "a parent's single is made in the parent";
        EXPECT_FALSE(project.IsBound<IRewards>());
    }
    EXPECT_EQ(journal, (Journal{"Clock made", "Rewards made", "Rewards initialize", "Rewards dispose",
                                "Rewards destroyed"}));
}

struct Unit {
    // Arguments given by hand fill the first parameters and the container supplies the rest, so
    // team has to come before the two references.
    Unit(int team, Clock& ticks, Container& owner) : side(team), clock(ticks), container(owner) {}
    int side;
    Clock& clock;
    Container& container;
};

TEST(Container, LeadingArgumentsAndTheContainerItself) {
    Journal journal;
    Container container;
    container.Instance(journal);
    container.Single<Clock>();
    container.Lazy<Unit>().WithArguments(7);
    container.Start();
    Unit& unit = container.Resolve<Unit>();
    EXPECT_EQ(unit.side, 7);
    EXPECT_EQ(&unit.clock, &container.Resolve<Clock>());
    EXPECT_EQ(&unit.container, &container);
    // Make takes its own arguments and gives a separate object, with side 2; the 7 of the binding
    // plays no part.
    EXPECT_EQ(container.Make<Unit>(2)->side, 2);
}

// A chain of requests that ends in a missing binding, and one that comes back to itself.
class IFader {
  public:
    virtual ~IFader() = default;
};
struct SceneController {
    explicit SceneController(IFader&) {}
};
struct LoadingState {
    explicit LoadingState(SceneController&) {}
};
// Hen and Egg need each other, so one of them must be declared ahead.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

// Turns a container error into its text. Other exceptions are not caught here and reach the test
// itself.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(Container, MissingAndCyclicBindingsNameTheirChain) {
    Container project;
    // The controller is bound in the parent and LoadingState is made from the scene, so the chain
    // crosses from one container to the other. IFader is bound in neither.
    project.Single<SceneController>();
    Container scene(&project);
    EXPECT_EQ(ErrorOf([&] { scene.Make<LoadingState>(); }),
              "LoadingState -> SceneController -> IFader: no binding");
    // The failed request above left the controller unmade, so the start tries again and reports a
    // chain that now begins with it.
    EXPECT_EQ(ErrorOf([&] { project.Start(); }), "SceneController -> IFader: no binding");

    Container cyclic;
    cyclic.Lazy<Hen>();
    cyclic.Lazy<Egg>();
    // The chain begins at the class asked for and ends when that class comes up again.
    EXPECT_EQ(ErrorOf([&] { cyclic.Resolve<Egg>(); }), "Egg -> Hen -> Egg: cycle");
    EXPECT_EQ(ErrorOf([&] { cyclic.Lazy<Egg>(); }), "Egg: bound twice");

    // A class made by a method is on the chain too, and a failed request leaves it unmade.
    Container byMethod;
    byMethod.Lazy<Hen>().FromMethod([](Container& c) { return std::make_unique<Hen>(c.Resolve<Egg>()); });
    byMethod.Lazy<Egg>();
    EXPECT_EQ(ErrorOf([&] { byMethod.Resolve<Egg>(); }), "Egg -> Hen -> Egg: cycle");
    // The request before failed halfway. That this one starts a new chain at Hen shows that
    // nothing of the old one stayed behind.
    EXPECT_EQ(ErrorOf([&] { byMethod.Resolve<Hen>(); }), "Hen -> Egg -> Hen: cycle");
}

}  // namespace
}  // namespace quorvane::di
