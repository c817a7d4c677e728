/*
 * Hands out a template's recipe, and throws when there is none.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

const Template::Recipe& Template::GetRecipe() const {
    if (!m_Recipe) throw std::invalid_argument("The template is missing");
    return *m_Recipe;
}
