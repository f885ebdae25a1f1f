# The fields of the employer form, numbered in the order of entry.
form Form.002
# page number column row width align kind format
# Text classes: A as typed, U upper case, L lower case, N digits and '-',
# I letters (upper case), digits and '-'.
# EmployerName
1 1 20 5 30 L S A
# EmployerAddress1
1 2 20 6 30 L S A
# EmployerAddress2
1 3 20 7 30 L S A
# EmployerCity
1 4 20 8 20 L S A
# EmployerState
1 5 20 9 2 L S U
# EmployerZip
1 6 34 9 5 L S N
# EmployerZipExt
1 7 40 9 4 L S N
# EmployerFederalId
1 8 7 13 12 L S N
# EmployerStateId: a state's account number may hold letters (GA 1234567AA)
1 9 44 13 12 L S I
