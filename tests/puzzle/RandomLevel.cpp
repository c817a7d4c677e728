/*
 * Builds a level in two passes over one random stream: the first places elements by trial, keeping
 * those that pass Validate, and the second hands out colours and passengers. Each coloured boat
 * brings as many passengers of its colour as it has seats, so passengers and seats match colour by
 * colour.
 */
#include "RandomLevel.h"

namespace {

/// Scatters the elements, with every boat still colourless and empty.
LevelFile Scatter(Random& random, Int2 size) {
    const auto cell = [&] { return Int2{random.Range(0, size.x), random.Range(0, size.y)}; };
    const auto facing = [&] { return static_cast<Facing>(random.Range(0, 4)); };
    const auto keyColor = [&] { return c_ItemPalette.at(random.Range(0, 2)); };
    int boats = 0;
    const auto boat = [&] { return LevelFile::Boat{std::to_string(boats++), cell(), facing(), random.Range(2, 5)}; };

    LevelFile level{.size = size, .openSlots = random.Range(1, 5), .rewardedSlots = random.Range(1, 4)};
    level.boats = {{.id = "first"}};
    // Validates the whole level after each try and takes a rejected element off again. The number
    // of tries is thus an upper limit: four tries may leave one dispenser or none.
    const auto tryAdding = [&](auto& list, int tries, const auto& make) {
        for (int i = 0; i < tries; ++i) {
            list.push_back(make());
            try {
                level.Validate("random");
            } catch (const LevelFileError&) {
                list.pop_back();
            }
        }
    };
    tryAdding(level.dispensers, 4, [&] { return LevelFile::Dispenser{cell(), facing(), {boat(), boat()}}; });
    tryAdding(level.locked, 2, cell);
    tryAdding(level.barriers, 2, [&] {
        return LevelFile::Barrier{cell(), random.Unit() < 0.5f, random.Range(1, 4), keyColor()};
    });
    tryAdding(level.keys, 4, [&] { return LevelFile::Key{cell(), keyColor()}; });
    tryAdding(level.boats, size.x * size.y, boat);
    for (LevelFile::Boat& each : level.boats) each.hidden = random.Unit() < 0.15f;
    if (random.Unit() < 0.2f) level.tutorial = {{"first"}};
    return level;
}

}  // namespace

LevelFile RandomLevel(Random& random, Int2 size, int colorCount) {
    LevelFile level = Scatter(random, size);
    // Points into level.boats and the dispensers, so those lists must not grow or shrink from here
    // on.
    std::vector<LevelFile::Boat*> boats;
    for (LevelFile::Boat& boat : level.boats) boats.push_back(&boat);
    for (LevelFile::Dispenser& dispenser : level.dispensers) {
        for (LevelFile::Boat& boat : dispenser.boats) boats.push_back(&boat);
    }
    for (LevelFile::Boat* owner : boats) {
        if (owner != boats.front() && random.Unit() < 0.25f) continue;
        owner->color = c_ItemPalette.at(random.Range(0, colorCount));
        for (int seat = 0; seat < owner->Seats(); ++seat) {
            // A full pick sends the passenger to waiting instead, so a boat with 3 seats still
            // yields 3 passengers.
            LevelFile::Boat& carrier = *random.Pick(boats);
            (std::ssize(carrier.passengers) < carrier.Seats() ? carrier.passengers : level.waiting)
                .push_back(owner->color);
        }
    }
    level.Validate("random");
    return level;
}
