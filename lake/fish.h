#pragma once

// Stocks the lake for the day: counts and the four traits of every fish.
void StockLake();
void MakeFishTraits();
