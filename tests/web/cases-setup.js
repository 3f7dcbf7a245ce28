window.caseFailures = []; window.casesDone = false;
