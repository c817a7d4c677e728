/*
 * Tells FailPanel which explanation part to show.
 */
#pragma once

enum class FailReason { out_of_slots, out_of_time };
