/*
 * Entry to the glossary search, which returns once its result is dismissed.
 */
#pragma once

void SearchGlossary();
