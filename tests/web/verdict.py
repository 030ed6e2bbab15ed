"""What every part of the browser test reports with: a check that prints what held, or
stops the run with what did not."""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok: " + what)
