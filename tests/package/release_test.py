"""./dev release in a scratch repository holding the files a release changes: what it
refuses (leaving everything as it was), and a release that moves the version everywhere
and tags it.

  release_test.py SOURCE_DIR WORK_DIR
Exit code 77 (skipped) without git.
"""
import shutil
import subprocess
import sys
from pathlib import Path

FILES = ["CMakeLists.txt", "NEWS.md", "debian/changelog",
         "packaging/org.finwater.finwater.metainfo.xml"]
NOTES = ("- Lures & colours: the <Tackle Box> lists them in order,\n"
         "  as the manual does.\n- A second note.\n")

src, work = Path(sys.argv[1]), Path(sys.argv[2])
tool = src / "tools/release/release.py"
failures = []


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    failures.append(message)


def git(*args):
    return subprocess.run(["git", "-C", str(repo), *args], check=True, text=True,
                          capture_output=True).stdout


def run_release(version, suite="true"):
    return subprocess.run([sys.executable, "-B", str(tool), "release", str(repo), version, "--",
                           "sh", "-c", suite], text=True, capture_output=True)


def state():
    """Everything a refused release must leave alone: the files, the commits, the tags."""
    return ([(repo / f).read_text() for f in FILES], git("rev-parse", "HEAD"), git("tag"))


def expect_refused(case, version, says, suite="true"):
    before = state()
    result = run_release(version, suite)
    if result.returncode == 0:
        fail(f"{case}: the release of {version} was not refused")
    elif says not in result.stderr:
        fail(f"{case}: refused without saying '{says}': {result.stderr.strip()}")
    if state() != before:
        fail(f"{case}: a refused release changed the repository")


if shutil.which("git") is None:
    print("skipped: git not installed")
    sys.exit(77)

shutil.rmtree(work, ignore_errors=True)
repo = work / "repo"
for name in FILES:
    (repo / name).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(src / name, repo / name)
git("init", "-q")
git("-c", "user.name=Test", "-c", "user.email=test@example.org", "commit", "-q", "--allow-empty",
    "-m", "empty")
news = (repo / "NEWS.md").read_text()
head, unreleased, rest = news.partition("## Unreleased\n")
# Whatever the source tree's NEWS holds as unreleased, the scratch copy starts with none.
rest = rest[rest.index("\n## "):] if "\n## " in rest else rest
(repo / "NEWS.md").write_text(head + unreleased + rest)
git("add", "-A")
git("-c", "user.name=Test", "-c", "user.email=test@example.org", "commit", "-q", "-m", "start")
git("config", "user.name", "Test")
git("config", "user.email", "test@example.org")
current = subprocess.run([sys.executable, "-B", str(tool), "check", str(repo)],
                         capture_output=True, text=True)
if current.returncode != 0:
    fail(f"the source tree's version does not agree with itself: {current.stderr.strip()}")
version = next(line.split()[2] for line in (repo / "CMakeLists.txt").read_text().splitlines()
               if line.startswith("project(finwater VERSION"))
major, minor, patch = (int(n) for n in version.split("."))
next_version = f"{major}.{minor}.{patch + 1}"

expect_refused("no notes", next_version, 'no notes under "## Unreleased"')
news = (repo / "NEWS.md").read_text().replace("## Unreleased\n", "## Unreleased\n\n" + NOTES, 1)
(repo / "NEWS.md").write_text(news)
expect_refused("a changed tree", next_version, "the tree has changes")
git("commit", "-q", "-am", "Notes")
(repo / "stray.txt").write_text("left behind\n")
expect_refused("a file git does not know", next_version, "the tree has changes")
(repo / "stray.txt").unlink()
expect_refused("an older version", f"{major}.{minor}.{max(patch - 1, 0)}", "does not come after")
expect_refused("the same version", version, "does not come after")
expect_refused("two numbers", f"{major}.{minor + 1}", "three numbers")
expect_refused("a failing suite", next_version, "the test suite failed", suite="exit 1")

result = run_release(next_version)
if result.returncode != 0:
    fail(f"the release of {next_version} failed: {result.stderr.strip()}")
else:
    check = subprocess.run([sys.executable, "-B", str(tool), "check", str(repo)],
                           capture_output=True, text=True)
    if check.returncode != 0:
        fail(f"after the release the version disagrees: {check.stderr.strip()}")
    if f"project(finwater VERSION {next_version} " not in (repo / "CMakeLists.txt").read_text():
        fail("CMakeLists.txt does not name the new version")
    if not (repo / "debian/changelog").read_text().startswith(f"finwater ({next_version}-1) "):
        fail("the Debian changelog has no entry for the release at its top")
    news = (repo / "NEWS.md").read_text()
    if f"## Unreleased\n\n## {next_version} (" not in news or NOTES not in news:
        fail("NEWS.md does not hold the notes under the release, with an empty Unreleased above")
    metainfo = (repo / "packaging/org.finwater.finwater.metainfo.xml").read_text()
    if "<li>Lures &amp; colours: the &lt;Tackle Box&gt; lists them in order, as the manual " \
       "does.</li>" not in metainfo:
        fail("the metainfo's release does not carry the notes, escaped")
    if git("status", "--porcelain").strip():
        fail(f"the release left changes: {git('status', '--porcelain')}")
    if git("rev-parse", f"v{next_version}^{{commit}}") != git("rev-parse", "HEAD"):
        fail(f"v{next_version} does not tag the release commit")
    if git("log", "-1", "--format=%s").strip() != f"Release {next_version}":
        fail("the release commit is not named for the release")
    expect_refused("a release made twice", next_version, "does not come after")

if failures:
    sys.exit(1)
print(f"release: refusals leave the tree alone; {next_version} moved everywhere and tagged")
