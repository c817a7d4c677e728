/*
 * Makes the two colour tables that the harbour shares, and the paint controllers that point at
 * them. BoatColors() turns the list of looks into rows of materials, a plain colour and a
 * passenger template. ElementColors() takes its rows from that table without the passenger, so
 * boats and board elements of one colour match. The tables are made on first use and stay for the
 * rest of the run.
 */
#include "scenes/harbour/ColorTables.h"

#include "engine/scene/SceneObject.h"
#include "scenes/Palette.h"
#include "scenes/harbour/BoatTemplates.h"

namespace Harbour {
namespace {

constexpr std::pair<ItemColor, Color> c_Looks[] = {
    {ItemColor::colorless, Palette::c_Colorless}, {ItemColor::red, Palette::c_Red},
    {ItemColor::green, Palette::c_Green},         {ItemColor::blue, Palette::c_Blue},
    {ItemColor::orange, Palette::c_Orange},       {ItemColor::pink, Palette::c_Pink},
    {ItemColor::purple, Palette::c_Purple},       {ItemColor::lightgreen, Palette::c_LightGreen},
    {ItemColor::brown, Palette::c_Brown},         {ItemColor::cyan, Palette::c_Cyan},
    {ItemColor::yellow, Palette::c_Yellow},
};

ColorSettingSO MakeBoatColors() {
    ColorSettingSO table;
    // This takes the template and builds nothing. Building a passenger here would reach
    // AddBoatPaint, and through it BoatColors() while its static table is still being made, which
    // is undefined behaviour.
    const Template passenger = PassengerTemplate();
    for (const auto& [itemColor, color] : c_Looks) {
        Models::Paint paint = Models::PaintOf(color);
        // A colourless hull is matt with a dark rim, so that it doesn't pass for a pale coloured one on the sea.
        if (itemColor == ItemColor::colorless) {
            // The secondary and textured materials stay as PaintOf made them.
            paint.primary = MakeMaterial({.color = color, .gloss = 0.1f, .isOutlined = true, .hasDarkRim = true});
        }
        table.m_ColorSettings.push_back({itemColor, paint.primary, paint.secondary, paint.textured, color, passenger});
    }
    // The three pairs that come closest for a red-blind eye.
    table.m_BadColorMatches = {{ItemColor::blue, ItemColor::purple},
                               {ItemColor::lightgreen, ItemColor::yellow},
                               {ItemColor::red, ItemColor::brown}};
    return table;
}

LevelElementColorSettingSO MakeElementColors() {
    LevelElementColorSettingSO table;
    for (const ColorSetting& row : BoatColors().m_ColorSettings) {
        table.m_ColorSettings.push_back(
            {row.itemColor, row.materialPrimary, row.materialSecondary, row.materialTextured, row.mainColor});
    }
    return table;
}

std::vector<PaperMaterialSetting> SettingsOf(const std::vector<Models::PaintSlot>& slots) {
    std::vector<PaperMaterialSetting> settings;
    settings.reserve(slots.size());
    for (const auto& [renderer, index] : slots) settings.push_back({renderer, index});
    return settings;
}

// The two controller types share these three lists but name their table field differently, so that
// field is left to the caller.
template <class Controller>
Controller& AddController(SceneObject& object, const Models::PaintSlots& slots) {
    Controller& controller = object.Add<Controller>();
    controller.m_MaterialSetting_Primary = SettingsOf(slots.primary);
    controller.m_MaterialSetting_Secondary = SettingsOf(slots.secondary);
    controller.m_MaterialSetting_Textured = SettingsOf(slots.textured);
    return controller;
}

}  // namespace

const ColorSettingSO& BoatColors() {
    // Controllers keep the address of this table, so it must stay one object in one place. Being a
    // function's static, it is also complete by the time MakeElementColors reads it.
    static const ColorSettingSO s_Table = MakeBoatColors();
    return s_Table;
}

const LevelElementColorSettingSO& ElementColors() {
    static const LevelElementColorSettingSO s_Table = MakeElementColors();
    return s_Table;
}

ModelMaterialController& AddBoatPaint(SceneObject& object, const Models::PaintSlots& slots) {
    auto& controller = AddController<ModelMaterialController>(object, slots);
    controller.m_ColorSetting = &BoatColors();
    return controller;
}

ModelMaterialController_LevelElement& AddElementPaint(SceneObject& object, const Models::PaintSlots& slots) {
    auto& controller = AddController<ModelMaterialController_LevelElement>(object, slots);
    controller.m_LevelElementColorSettingSO = &ElementColors();
    return controller;
}

}  // namespace Harbour
