# Puts the project's version into the site folder's page, where it says
# @CRICKET_VERSION@ (its title), and takes out the page's comments (the
# page is counted in bytes before its first menu), run as a script
# (cmake -P) by the site target after the page is copied.
#   -DCRICKET_PAGE=.../site/index.html -DCRICKET_VERSION=...
cmake_minimum_required(VERSION 3.25)  # @...@ is plain text, not a variable
file(READ ${CRICKET_PAGE} page)
string(REPLACE "@CRICKET_VERSION@" "${CRICKET_VERSION}" page "${page}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->\n?" "" page "${page}")
file(WRITE ${CRICKET_PAGE} "${page}")
