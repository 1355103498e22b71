/*
 * Fills gs with random weather and water, and shows the weather in a window until a key or click.
 */
#pragma once

void MakeWeather();
void MakeWater();
void ShowWeatherReport();
