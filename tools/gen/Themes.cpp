#include "Themes.h"

// tools/layout/solve_layout.py reads this table too (for the shapes' proportions),
// so keep one page per line in this form.
const std::vector<PageTheme>& PageThemes() {
    static const std::vector<PageTheme> themes = {
        {"meadow", {"sun", "cloud", "bird", "tree", "house", "butterfly", "flower", "car"}},
        {"sea", {"boat", "bird", "fish", "fish", "crab", "turtle"}},
        {"table", {"apple", "pear", "cherry", "strawberry"}},
        {"night", {"moon", "star", "rocket", "star", "house", "tree"}},
        {"sky", {"balloon", "balloon", "kite", "balloon"}},
        {"road", {"cloud", "car", "bus", "truck"}},
        {"room", {"ball", "cat", "dog", "teddy"}},
        {"garden", {"sun", "butterfly", "bee", "flower", "ladybug", "flower", "mushroom", "flower"}},
        {"farm", {"sun", "cloud", "bird", "house", "tree", "pig", "dog", "cat", "duck", "flower", "flower", "truck"}},
        {"snow", {"cloud", "star", "snowman", "tree", "house", "snowman"}},
        {"sky", {"cloud", "plane", "bird", "kite"}},
        {"room", {"star", "ball", "teddy", "kite", "balloon", "car", "train", "boat"}},
        {"table", {"apple", "pear", "cherry", "strawberry", "banana", "lemon", "apple", "pear", "cherry", "strawberry"}},
        {"space", {"moon", "star", "rocket", "star", "sun", "star", "rocket", "moon"}},
        {"road", {"sun", "cloud", "house", "house", "tree", "car", "bus", "tree", "flower", "truck"}},
        {"sea", {"cloud", "sun", "bird", "boat", "fish", "fish", "fish", "crab", "turtle", "fish"}},
        {"garden", {"sun", "cloud", "butterfly", "butterfly", "bee", "flower", "flower", "flower", "flower", "ladybug"}},
        {"rain", {"cloud", "cloud", "umbrella", "duck", "flower", "house"}},
        {"road", {"sun", "cloud", "bird", "house", "tree", "tree", "car", "car", "bus", "truck", "train", "car"}},
        {"meadow", {"sun", "bird", "butterfly", "tree", "apple", "cherry", "strawberry", "cup", "ball", "pear"}},
        {"farm", {"cloud", "bird", "cat", "dog", "pig", "duck", "turtle", "ball"}},
        {"party", {"heart", "star", "heart", "star", "balloon", "balloon", "heart", "star", "sun", "moon"}},
        {"garden", {"sun", "bird", "tree", "tree", "mushroom", "mushroom", "ladybug", "mushroom"}},
        {"sky", {"sun", "cloud", "plane", "cloud", "plane", "bird"}},
        {"beach", {"sun", "bird", "umbrella", "boat", "ball", "crab", "turtle"}},
        {"night", {"moon", "star", "star", "bird", "star", "house", "tree"}},
        {"sea", {"sun", "bird", "boat", "boat", "boat"}},
        {"table", {"cup", "apple", "pear", "lemon", "banana", "cherry", "strawberry"}},
        {"party", {"balloon", "balloon", "heart", "balloon", "star", "balloon", "kite", "ball", "teddy", "cup", "heart"}},
        {"night", {"moon", "star", "cloud", "star", "teddy", "house"}},
    };
    return themes;
}
